#pragma once
// "Параметры": the program's settings in one scrolling property list with "Да" and "Отмена".
// The dialog edits a copy; only "Да" writes it back to the settings store and the object.

#include <QDialog>

#include "frame/settings/SettingValues.h"

class CPrompt;
class CProfile;
class CSettingsList;
class CSurveyObject;

class CSettingsDialog : public QDialog {
    Q_OBJECT
public:
    CSettingsDialog(CSettingValues& values, CPrompt& prompt, QWidget* parent);
    CSettingsList* List() const { return m_pList; }

    // "Да": a value still being edited is taken first; when it is refused the dialog stays.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSettingsList* m_pList;
};

struct CSettingsOutcome {
    bool m_bApplied = false;        // "Да" was pressed and the settings written
    bool m_bObjectChanged = false;  // the object's settings or standard errors changed
};

// Shows the dialog over the store's and the object's settings and writes them back on "Да".
CSettingsOutcome EditSettings(QWidget* parent, CProfile& profile, CSurveyObject& object, CPrompt& prompt);
