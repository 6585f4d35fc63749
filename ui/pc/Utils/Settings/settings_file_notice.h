#pragma once

#include <QObject>

namespace Utils {
namespace Settings {

// Tells the user that settings could not be read and were set aside: for the files set aside before
// it was made and for any set aside later (the user's own settings at sign-in). Once per run, however
// many notices there are.
class SettingsFileNotice : public QObject
{
    Q_OBJECT
public:
    explicit SettingsFileNotice(QObject* parent = nullptr);

private:
    void scheduleTelling();
    void tell();

    bool m_Scheduled = false;
    static bool s_Told;
};

} // namespace Settings
} // namespace Utils
