#pragma once
// Long computations report through a progress dialog with a working "Отмена": the dialog
// appears after a short while, and the window keeps painting while the work goes on.

#include <memory>

#include "core/Progress.h"

class QProgressDialog;
class QWidget;

class CQtProgress : public CProgress {
public:
    explicit CQtProgress(QWidget* parent);
    ~CQtProgress() override;

    bool Report(size_t done, size_t total) override;
    // Closes the dialog after a computation; the next one opens a new, un-cancelled dialog.
    void Finish() override;

private:
    QWidget* m_pParent;
    std::unique_ptr<QProgressDialog> m_pDialog;
};
