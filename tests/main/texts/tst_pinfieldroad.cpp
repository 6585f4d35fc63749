// The My Room PIN fields of the Advanced preferences as the user fills them: each keeps its caption
// while it holds a value, and a PIN shorter than the service takes stays in the field with the
// reason under it and is never stored.
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>

#include <QQuickItem>
#include <QRectF>
#include <QTest>

namespace {

using namespace TestSupport::Preferences;

// Types PINs into the three My Room fields of the Advanced page and checks each against the
// credential store and the page. The data rows pair a field with a text and say whether it is
// accepted; one test body serves them all. All rows run in one signed-in session on the same open
// page, so a stored PIN or a shown reason can carry over from one row to the next. The helpers
// read the store, an item's text and its place in the window.
Orq::Sessions::SessionManagerBase* session()
{
    return TestSupport::Demo::app()->currentSession();
}

// What the credential store holds for the field's key: only accepted PINs get there.
QString storedPin(const QString& key)
{
    Orq::Utils::Credentials::SessionCredentialsManager* credentials = session()->credentialsManager();
    Orq::Utils::Credentials::CredentialsManager* store = credentials ? credentials->store() : nullptr;
    return store ? store->getSecret(session()->userName(), key) : QStringLiteral("<no store>");
}

// Null gives an empty text, which lets the retrying comparisons run before the reason has
// appeared.
QString fieldText(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// The item must not be null. Its own rectangle is turned into scene coordinates, so that items
// with different parents can be compared.
QRectF sceneArea(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestPinFieldRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it: the chat view made ahead after sign-in reads it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QVERIFY(session()->configuration());
        // The service's own minimum, not one the test sets.
        QCOMPARE(session()->configuration()->value(Orq::Configuration::ConfigId::MinimumPinLength).toInt(), 4);
        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::Advanced));
    }

    void pinIsCheckedWhereTyped_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");

        // The ids travel through the table as plain int, the type of the column, and the test
        // casts them back to the enumeration.
        const int host = SettingsItemTextId::MyRoomHostPin;
        const int pin1 = SettingsItemTextId::MyRoomPin1;
        const int pin2 = SettingsItemTextId::MyRoomPin2;
        const QString hostKey = QStringLiteral("security/myRoomHostPin");
        const QString pin1Key = QStringLiteral("security/myRoomPin1");
        const QString pin2Key = QStringLiteral("security/myRoomPin2");
        QTest::newRow("moderator, one digit") << host << hostKey << "Moderator PIN"
                                              << "7" << false;
        // Three digits against a minimum of 4: the longest PIN that is still refused.
        QTest::newRow("moderator, one short") << host << hostKey << "Moderator PIN"
                                              << "123" << false;
        // Exactly 4 digits, the shortest that is accepted. It follows two refused rows of the same
        // field, so it also shows that the reason left there goes away.
        QTest::newRow("moderator, the minimum") << host << hostKey << "Moderator PIN"
                                                << "4321" << true;
        QTest::newRow("PIN 1, two digits") << pin1 << pin1Key << "PIN 1"
                                           << "12" << false;
        QTest::newRow("PIN 1, longer") << pin1 << pin1Key << "PIN 1"
                                       << "123456" << true;
        QTest::newRow("PIN 2, three digits") << pin2 << pin2Key << "PIN 2"
                                             << "555" << false;
        // An empty text is shorter than 4 as well, yet it is accepted: it clears the PIN, and the
        // store then has to give back an empty text.
        QTest::newRow("PIN 2, emptied") << pin2 << pin2Key << "PIN 2"
                                        << "" << true;
    }

    void pinIsCheckedWhereTyped()
    {
        QFETCH(int, textId);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const auto id = static_cast<SettingsItemTextId::Value>(textId);
        TestSupport::QmlMessages qml(mainWindow()->engine());

        QTRY_VERIFY(control(QStringLiteral("settingsInputField"), id));
        QQuickItem* field = control(QStringLiteral("settingsInputField"), id);
        // Taken before typing, because the store may already hold a PIN from an earlier row or
        // from the session. A refused text has to leave just this value, whatever it is.
        const QString before = storedPin(key);
        QVERIFY(clickOn(field));
        TestSupport::retypeAndLeave(mainWindow(), typed);

        if (accepted) {
            // Storing may take a moment after the field is left, so the comparison is retried.
            QTRY_COMPARE(storedPin(key), typed);
            QTRY_VERIFY(!control(QStringLiteral("settingsErrorText"), id));
        } else {
            // Waiting for the reason first means the check has been made by the time the store is
            // compared below.
            QTRY_COMPARE(fieldText(control(QStringLiteral("settingsErrorText"), id)),
                QStringLiteral("A PIN has at least 4 digits."));
            QQuickItem* reason = control(QStringLiteral("settingsErrorText"), id);
            QVERIFY(reason->isVisible());
            const QRectF fieldArea = sceneArea(field);
            const QRectF reasonArea = sceneArea(reason);
            QVERIFY(reasonArea.top() >= fieldArea.bottom());
            // For a field 30 high that ends at 130, the reason has to start before 160.
            QVERIFY(reasonArea.top() - fieldArea.bottom() < fieldArea.height());
            QCOMPARE(storedPin(key), before);
        }
        // Holds for both outcomes: a refused "12" stays as typed and an accepted "123456" is not
        // rewritten.
        QCOMPARE(fieldText(control(QStringLiteral("settingsInputField"), id)), typed);

        // The caption stays in sight above the field, whatever it holds.
        QQuickItem* label = control(QStringLiteral("settingsInputLabel"), id);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(fieldText(label), caption);
        // Scene y grows downwards, so the label's bottom edge may touch the field's top edge but
        // not pass it.
        QVERIFY(sceneArea(label).bottom() <= sceneArea(field).top());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPinFieldRoad)
#include "tst_pinfieldroad.moc"
