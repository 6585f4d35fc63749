#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QStringList>

namespace Utils {
class ShortcutHandler;
}

namespace QML {

// The About window: product, version, copyright and licence notes; a Ctrl+click on the product
// name reveals links to the developer shortcuts.
class About : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName NOTIFY versionInfoChanged)
    Q_PROPERTY(QString versionInfo READ versionInfo NOTIFY versionInfoChanged)
    Q_PROPERTY(QString organizationName READ organizationName NOTIFY versionInfoChanged)
    Q_PROPERTY(int buildYear READ buildYear CONSTANT)
    Q_PROPERTY(QString qtversionInfo READ qtversionInfo NOTIFY versionInfoChanged)

public:
    static const char* const KQmlUrl;

    About(Utils::ShortcutHandler* shortcutHandler, bool alwaysOnTop, QWindow* parent = nullptr);
    ~About() override;

    QSize minimumWindowSize() const override;
    QSize maximumWindowSize() const override;

    QString productName() const;
    QString versionInfo() const;
    QString organizationName() const;
    int buildYear() const;
    QString qtversionInfo() const;

    Q_INVOKABLE QStringList activeShortcuts() const;
    Q_INVOKABLE void shortcutLinkClicked(const QString& name);
    // The licence's page, in the user's browser; without one the user gets its address to copy.
    Q_INVOKABLE void openLicence();

    static const char* const KLicenceUrl;

    // The year of a compiler date text ("Mmm dd yyyy", the day padded with a blank); 0 when it
    // is not one.
    static int yearOfBuildDate(const char* date);

signals:
    void versionInfoChanged();
    void shortcutsChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retitle();

    QPointer<Utils::ShortcutHandler> m_ShortcutHandler;
};

} // namespace QML
