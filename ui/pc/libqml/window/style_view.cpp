/*
 * Hosts the theme editor's QML and connects it to the shared Style object. The constructor
 * registers the view for instance() and hooks up the font signal and the shortcut; loadQml() is a
 * separate step that the creator has to call. Import and export both go through openFileDialog(),
 * and the work on the Style happens later, when the user has picked a file.
 */
#include "libqml/window/style_view.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "libqml/utils/style.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QUrl>

namespace QML {

const char* const StyleView::KQmlUrl = "qrc:/windows/StyleView.qml";

namespace {

StyleView* s_StyleView = nullptr;

} // namespace

StyleView::StyleView(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(tr("Style view"));
    s_StyleView = this;
    if (Style* style = Style::instance())
        CHECKED_CONNECT(style, &Style::fontFamilyChanged, this, &StyleView::onFontFamilyChanged);
    else
        APP_LOG(4) << "Style::instance() failed";
    // The functor is given this view as its parent, and its lambda uses the view as well.
    auto* toggle = new Utils::Functor([this] { toggleFontSelectorVisibility(); }, this);
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sStyleViewToggleFontSelector), toggle);
}

StyleView::~StyleView()
{
    // A newer view may have registered itself since; its pointer must survive the end of this one.
    if (s_StyleView == this)
        s_StyleView = nullptr;
    // The dialog has no parent, so nothing else would delete it with the view. If it has already
    // closed, the QPointer is null and the delete does nothing.
    delete m_FileDialog;
}

StyleView* StyleView::instance()
{
    return s_StyleView;
}

void StyleView::loadQml()
{
    loadQML(QString::fromLatin1(KQmlUrl), true);
}

QSize StyleView::minimumWindowSize() const
{
    return QSize(375, 400);
}

QFileDialog* StyleView::fileDialog() const
{
    return m_FileDialog;
}

QFileDialog* StyleView::openFileDialog(bool save)
{
    // At most one dialog exists: a second request replaces the first, and its pending choice is
    // dropped.
    delete m_FileDialog;
    m_FileDialog = new QFileDialog(nullptr, windowTitle(), QString(), tr("Comma-separated values (*.csv)"));
    // The dialog deletes itself on closing, which resets m_FileDialog to null; callers must not
    // keep the raw pointer beyond that.
    m_FileDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_FileDialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    m_FileDialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    m_FileDialog->setWindowModality(Qt::ApplicationModal);
    return m_FileDialog;
}

void StyleView::chooseImportFile(int level)
{
    QFileDialog* dialog = openFileDialog(false);
    // open() returns at once, so the level is captured by value for the later signal. With this
    // view as context, the connection ends when the view does.
    CHECKED_CONNECT(dialog, &QFileDialog::fileSelected, this, [level](const QString& file) {
        if (Style* style = Style::instance())
            style->importCsv(QUrl::fromLocalFile(file), level);
    });
    dialog->open();
}

void StyleView::chooseExportFile(int level)
{
    QFileDialog* dialog = openFileDialog(true);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // The font goes along only while its row shows; the name says which kind of file it is.
    const bool withFont = m_FontSelectorVisible;
    dialog->selectFile(withFont ? QStringLiteral("style.csv") : QStringLiteral("colors.csv"));
    // withFont is fixed when the dialog opens, so toggling the font row meanwhile cannot make the
    // content disagree with the suggested name.
    CHECKED_CONNECT(dialog, &QFileDialog::fileSelected, this, [level, withFont](const QString& file) {
        if (Style* style = Style::instance())
            style->exportCsv(QUrl::fromLocalFile(file), withFont, level);
    });
    dialog->open();
}

void StyleView::toggleFontSelectorVisibility()
{
    m_FontSelectorVisible = !m_FontSelectorVisible;
    emit fontSelectorVisibleChanged(m_FontSelectorVisible);
}

void StyleView::onFontFamilyChanged()
{
    // A new font family is worth seeing where it can be edited.
    if (m_FontSelectorVisible)
        return;
    m_FontSelectorVisible = true;
    emit fontSelectorVisibleChanged(true);
}

void StyleView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
    }
    // The scene still sees the key.
    Window::keyPressEvent(event);
}

} // namespace QML
