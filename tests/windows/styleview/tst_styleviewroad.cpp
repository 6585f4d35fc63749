// The style view as a developer meets it in the signed-in program: the key chord opens it over the
// main window, a colour typed into its row changes the theme, the level selector refills the list,
// a second chord inside shows the font row, whose state decides what an export holds and how its
// file is proposed, and Escape closes the window.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/style_view.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using QML::StyleView;
using TestSupport::findItem;
using TestSupport::Demo::app;

namespace {

const Qt::KeyboardModifiers KChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

QQuickItem* sceneItem(StyleView* view, const QString& name)
{
    return findItem(view->contentItem(), name);
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestStyleViewRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Dir;

    // The developer holds D and presses R with Ctrl, Alt and Shift in the main window.
    StyleView* openWithChord()
    {
        QML::MainWindow* main = app()->getMainWindow();
        main->requestActivate();
        if (!QTest::qWaitForWindowActive(main))
            return nullptr;
        QTest::keyPress(main, Qt::Key_D, KChord);
        QTest::keyPress(main, Qt::Key_R, KChord);
        QTest::keyRelease(main, Qt::Key_R, KChord);
        StyleView* view = nullptr;
        if (!QTest::qWaitFor([&view] { return (view = StyleView::instance()) && view->isExposed(); }))
            return nullptr;
        view->requestActivate();
        return QTest::qWaitForWindowActive(view) ? view : nullptr;
    }

    // The field of the named colour's row, reached as the developer does: clicking the first
    // row's field and moving down with the arrow key.
    QQuickItem* reachField(StyleView* view, const QString& colour)
    {
        QQuickItem* list = sceneItem(view, QStringLiteral("colorList"));
        QQuickItem* first = list ? findItem(list, QStringLiteral("colorField")) : nullptr;
        if (!first)
            return nullptr;
        const QPointF centre = first->mapToScene(QPointF(first->width() / 2, first->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        const int count = list->property("count").toInt();
        for (int step = 0; step <= count; ++step) {
            QQuickItem* row = findItem(list, QStringLiteral("colorRow_") + colour);
            QQuickItem* field = row ? findItem(row, QStringLiteral("colorField")) : nullptr;
            if (field && field->hasActiveFocus())
                return field;
            QTest::keyClick(view, Qt::Key_Down);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        QVERIFY(TestSupport::Demo::signIn());
        app()->getMainWindow()->show();
    }

    void cleanup()
    {
        if (QPointer<StyleView> view = StyleView::instance()) {
            view->close();
            QTRY_VERIFY(!view);
        }
        for (int level : {QML::Style::Basic, QML::Style::Standard, QML::Style::Advanced})
            m_Style.setDefaults(level);
    }

    // The chord opens the window on the Basic colours; it cannot be made smaller than its
    // contents need, and Escape closes it.
    void chordOpensAndEscapeCloses()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QPointer<StyleView> view = openWithChord();
        QVERIFY(view);
        QCOMPARE(view->title(), QStringLiteral("Style view"));
        QVERIFY(view->minimumSize().width() >= 375 && view->minimumSize().height() >= 400);
        QQuickItem* list = sceneItem(view, QStringLiteral("colorList"));
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), m_Style.colorNames(QML::Style::Basic).size());
        QVERIFY(!view->isFontSelectorVisible());
        // The press closes the window; the release would reach a window that may be gone.
        QTest::keyPress(view, Qt::Key_Escape);
        QTRY_VERIFY(!view);
        QVERIFY(!StyleView::instance());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Down and Up on the level selector show the colours of each level.
    void levelSelectorRefillsTheList()
    {
        StyleView* view = openWithChord();
        QVERIFY(view);
        QQuickItem* selector = sceneItem(view, QStringLiteral("levelSelector"));
        QQuickItem* list = sceneItem(view, QStringLiteral("colorList"));
        QVERIFY(selector && list);
        QTRY_VERIFY(selector->hasActiveFocus());
        for (int level : {QML::Style::Standard, QML::Style::Advanced}) {
            QTest::keyClick(view, Qt::Key_Down);
            QTRY_COMPARE(selector->property("currentIndex").toInt(), level);
            QTRY_COMPARE(list->property("count").toInt(), m_Style.colorNames(level).size());
        }
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QTRY_COMPARE(list->property("count").toInt(), m_Style.colorNames(QML::Style::Basic).size());
    }

    // A colour typed into its row and left with Tab goes to the theme; an alpha the colour had
    // stays, and the field shows the colour without it.
    void typedColourChangesTheTheme()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        StyleView* view = openWithChord();
        QVERIFY(view);
        QVERIFY(m_Style.colorNames(QML::Style::Standard).contains(QStringLiteral("ChatSeparator")));
        QTest::keyClick(view, Qt::Key_Down);
        QQuickItem* field = reachField(view, QStringLiteral("ChatSeparator"));
        QVERIFY(field);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        for (const char key : {'#', 'f', 'f', '0', '0', '0', '0'})
            QTest::keyClick(view, key);
        QTest::keyClick(view, Qt::Key_Tab);
        const QColor changed = m_Style.getColor(QStringLiteral("ChatSeparator"));
        QCOMPARE(changed.rgb() & 0xffffffu, 0xff0000u);
        QCOMPARE(changed.alpha(), 51);
        QCOMPARE(field->property("text").toString(), QStringLiteral("#ff0000"));
        // Tab moved on to the next row.
        QVERIFY(!field->hasActiveFocus());
        QQuickItem* row = field->parentItem();
        QQuickItem* swatch = findItem(row, QStringLiteral("swatch"));
        QVERIFY(swatch);
        QCOMPARE(swatch->property("color").value<QColor>(), changed);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Ctrl+Alt+Shift+F shows and hides the font row. An export made while it shows proposes
    // "style.csv" and holds the font family; without it, "colors.csv" and only colours.
    void fontRowDecidesTheExport()
    {
        QPointer<StyleView> view = openWithChord();
        QVERIFY(view);
        QQuickItem* fontRow = sceneItem(view, QStringLiteral("fontRow"));
        QVERIFY(fontRow && !fontRow->isVisible());
        QTest::keyClick(view, Qt::Key_F, KChord);
        QTRY_VERIFY(fontRow->isVisible() && fontRow->height() > 0);
        QTest::keyClick(view, Qt::Key_F, KChord);
        QTRY_VERIFY(!fontRow->isVisible());
        QCOMPARE(fontRow->height(), 0.0);
        QTest::keyClick(view, Qt::Key_F, KChord);
        QTRY_VERIFY(view->isFontSelectorVisible());

        struct Case
        {
            const char* proposed;
            bool withFont;
        };
        for (const Case& expected : {Case{"style.csv", true}, Case{"colors.csv", false}}) {
            if (view->isFontSelectorVisible() != expected.withFont)
                QTest::keyClick(view, Qt::Key_F, KChord);
            QQuickItem* exportButton = sceneItem(view, QStringLiteral("exportButton"));
            QVERIFY(exportButton);
            const QPointF centre
                = exportButton->mapToScene(QPointF(exportButton->width() / 2, exportButton->height() / 2));
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            QPointer<QFileDialog> dialog;
            QTRY_VERIFY((dialog = view->fileDialog()) && dialog->isVisible());
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QString::fromLatin1(expected.proposed));
            const QString path = m_Dir.filePath(QString::fromLatin1(expected.proposed));
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog.data())->accept();
            QTRY_VERIFY(QFileInfo::exists(path));
            const QString text = fileText(path);
            QVERIFY(text.contains(m_Style.colorNames(QML::Style::Basic).value(0) + QLatin1Char(',')));
            QCOMPARE(text.contains(QStringLiteral("defaultFontFamily")), expected.withFont);
        }

        // A new window starts with the font row hidden.
        QTest::keyPress(view, Qt::Key_Escape);
        QTRY_VERIFY(!view);
        view = openWithChord();
        QVERIFY(view);
        QVERIFY(!view->isFontSelectorVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestStyleViewRoad)
#include "tst_styleviewroad.moc"
