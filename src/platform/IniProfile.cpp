/*
 * Adapts QSettings to CProfile. Every name is stored under one fixed section, and only integers
 * and strings are kept. A missing value, or a stored text that does not convert, comes back as
 * nullopt. Changes reach the file on Flush and when the profile is destroyed.
 */
#include "platform/IniProfile.h"

#include <QSettings>
#include <QString>

namespace {
// QSettings treats "/" as a group separator, so "section/name" puts the value under that section
// of the INI file.
QString Key(const std::string& name) {
    return QString::fromUtf8(kProfileSection) + QLatin1Char('/') + QString::fromStdString(name);
}
}  // namespace

CIniProfile::CIniProfile()
    : m_pSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                              QStringLiteral("Kvil"), QStringLiteral("TAV"))) {}

CIniProfile::CIniProfile(const std::string& path)
    : m_pSettings(std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat)) {}

// Syncing here saves writes that were never flushed, but any error goes unreported; Flush is the
// way to learn of one.
CIniProfile::~CIniProfile() { m_pSettings->sync(); }

std::optional<int32_t> CIniProfile::ReadInt(const std::string& name) const {
    QVariant value = m_pSettings->value(Key(name));
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    int32_t number = value.toInt(&ok);
    // A stored text that is not a number counts as absent rather than 0.
    if (!ok) return std::nullopt;
    return number;
}

void CIniProfile::WriteInt(const std::string& name, int32_t value) {
    m_pSettings->setValue(Key(name), value);
}

std::optional<std::string> CIniProfile::ReadString(const std::string& name) const {
    QVariant value = m_pSettings->value(Key(name));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void CIniProfile::WriteString(const std::string& name, const std::string& value) {
    m_pSettings->setValue(Key(name), QString::fromStdString(value));
}

bool CIniProfile::Flush() {
    m_pSettings->sync();
    // The status after the sync is false on any access or format error of the file.
    return m_pSettings->status() == QSettings::NoError;
}

std::string CIniProfile::GetPath() const { return m_pSettings->fileName().toStdString(); }
