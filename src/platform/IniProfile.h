#pragma once
// CIniProfile: the settings store on disk, one per-user INI file (organisation "Kvil",
// application "TAV") with every value in the section "TAV 5.0". The GUI and the CLI share it.

#include <memory>
#include <string>

#include "model/settings/Profile.h"

class QSettings;

class CIniProfile : public CProfile {
public:
    // The per-user store.
    CIniProfile();
    // A store in the given INI file (created when first written).
    explicit CIniProfile(const std::string& path);
    ~CIniProfile() override;

    std::optional<int32_t> ReadInt(const std::string& name) const override;
    void WriteInt(const std::string& name, int32_t value) override;
    std::optional<std::string> ReadString(const std::string& name) const override;
    void WriteString(const std::string& name, const std::string& value) override;

    // Writes pending changes to disk; false when the file could not be written.
    bool Flush();
    std::string GetPath() const;

private:
    std::unique_ptr<QSettings> m_pSettings;
};
