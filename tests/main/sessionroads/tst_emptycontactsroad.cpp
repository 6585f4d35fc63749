// A user without contacts (the demo's dave) meets a list that says it is empty and how to fill it, not a
// blank pane; a search replaces the note with its results.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>

#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

bool noteShown()
{
    QQuickItem* note = item(QStringLiteral("noContacts"));
    return note && note->isVisible() && note->height() > 0;
}

} // namespace

class TestEmptyContactsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // Without the emergency-address question, which dave is asked at every sign-in.
        QVERIFY(TestSupport::Demo::signIn(
            QStringLiteral("dave"), {{int(Orq::Configuration::ConfigId::EmergencyAddressAtSignin), false}}));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void emptyListSaysSo()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QTRY_VERIFY(noteShown());
        QCOMPARE(mainWindow()->contactModel()->rowCount(), 0);

        QQuickItem* field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        auto* input = field->property("textInput").value<QQuickItem*>();
        QVERIFY(input);
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char c : {'a', 'l', 'i', 'c', 'e'})
            QTest::keyClick(mainWindow(), c);
        QTRY_VERIFY(!noteShown());

        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(noteShown());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestEmptyContactsRoad)
#include "tst_emptycontactsroad.moc"
