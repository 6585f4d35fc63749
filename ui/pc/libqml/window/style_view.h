#pragma once

#include "libqml/window/qml_window.h"

#include <QPointer>

class QFileDialog;
class QKeyEvent;

namespace QML {

// The developer's live theme editor: the colours of a level with their values, the theme's font
// family on request, and the whole level randomised, inverted, reset, exported or imported.
class StyleView : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool fontSelectorVisible READ isFontSelectorVisible NOTIFY fontSelectorVisibleChanged)

public:
    static const char* const KQmlUrl;

    explicit StyleView(QWindow* parent = nullptr);
    ~StyleView() override;

    // The one style view while it is open, else null.
    static StyleView* instance();

    void loadQml();
    QSize minimumWindowSize() const override;
    bool isFontSelectorVisible() const { return m_FontSelectorVisible; }

    // Ask for a colours file and import it into the level, or export the level (with the font
    // family while the font row shows) into a new file.
    Q_INVOKABLE void chooseImportFile(int level);
    Q_INVOKABLE void chooseExportFile(int level);
    // The open file dialog, if any.
    QFileDialog* fileDialog() const;

signals:
    void fontSelectorVisibleChanged(bool visible);

public slots:
    void onFontFamilyChanged();
    void toggleFontSelectorVisibility();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFileDialog* openFileDialog(bool save);

    bool m_FontSelectorVisible = false;
    QPointer<QFileDialog> m_FileDialog;
};

} // namespace QML
