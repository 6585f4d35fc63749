#pragma once

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

namespace Orq {
namespace Configuration {
class Config;
}
} // namespace Orq

namespace Utils {

// Key chords of the developers' hidden tools, recognised in every key event of the application.
// Each chord runs the member of this object that it names; the About window runs the same names.
class ShortcutHandler : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutHandler(QObject* parent);
    ~ShortcutHandler() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void enableSessionShortcuts(const Orq::Configuration::Config* config);
    void disableSessionShortcuts();
    // The names the chords run, in the order of their key sequences.
    QStringList activeShortcuts() const;
    // Runs the member of that name as its chord does; only the names of active chords run.
    void invokeShortcut(const QString& name);

signals:
    void showSessionDebugWindow();
    void showXmppDebugConsole();
    void shortcutsChanged();

public slots:
    void crash();
    void showStyleView();

private:
    void mapShortcut(int shortcutId, const char* name);
    void unmapShortcut(int shortcutId);

    QMap<QKeySequence, QString> m_Shortcuts;
    QSet<int> m_PressedKeys;
};

} // namespace Utils
