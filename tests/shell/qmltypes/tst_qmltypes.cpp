// The program's QML types as a scene meets them: after the one registration at start-up every name
// of the module "Kelvandor" 2.0 is known, object types name properties, enumeration holders give
// their values, creatable types make objects, the others refuse with their reason, and the logger
// is one object per engine.
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "application.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>
#include <QUrl>

namespace {

enum Kind { Creatable, Uncreatable, EnumsOnly, Singleton };

QString reasonOf(const QString& name)
{
    return name + QStringLiteral(" cannot be created from QML");
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestQmlTypes : public QObject
{
    Q_OBJECT

    // A scene of one object that reads the name; the object, or null with the errors in errors.
    QObject* load(QQmlEngine& engine, const QString& body, QString* errors)
    {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQml 2.2\nimport Kelvandor 2.0\n").append(body).toUtf8(), QUrl("qrc:/probe.qml"));
        QObject* object = component.create();
        if (errors) {
            QStringList texts;
            for (const QQmlError& error : component.errors())
                texts << error.toString();
            *errors = texts.join(QLatin1Char('\n'));
        }
        return object;
    }

private slots:
    void initTestCase() { Application::registerQmlTypes(); }

    void eachRegisteredName_data();
    void eachRegisteredName();
    void secondRegistrationChangesNothing();
    void loggerIsOneObjectPerEngine();
};

void TestQmlTypes::eachRegisteredName_data()
{
    QTest::addColumn<Kind>("kind");
    // An uncreatable type's refusal; for an enumeration holder, an enumerator and its value.
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("value");

    QTest::newRow("ToolTip") << Creatable << QString() << 0;
    QTest::newRow("QmlWindow") << Creatable << QString() << 0;
    QTest::newRow("Location") << Creatable << QString() << 0;
    const char* const plain[] = {"QXmppLogger", "CommunicationsWindowMenuActions", "Call", "ChatModel", "ConfigXML",
        "QAbstractItemModel", "QMenu", "FileTransfer", "QmlHelper", "Action", "Presence", "GroupsModel",
        "CommunicationSession", "LoginWindow", "CommsSessionParticipant", "MessageModel", "LeftPaneButtonsModel",
        "TimelineEntry", "TimelineFilter", "ConnectorData", "Contact", "SubSession", "WindowContext", "MenuItem",
        "MenuModel", "ItemType", "SettingsPageType", "SettingsSectionType", "SettingsItemType", "SettingsItemTextId",
        "SettingsItem", "SettingsSection", "WebcollabNew", "SecurityClassificationController", "ChatRoomsModel",
        "TimelineEntryVoiceMail", "PresenceRulesHandler", "ConferenceRoomHelper"};
    for (const char* name : plain)
        QTest::newRow(name) << Uncreatable << reasonOf(QString::fromLatin1(name)) << 0;
    QTest::newRow("CommsNotification") << Uncreatable
                                       << QStringLiteral("CommunicationNotification cannot be created from QML") << 0;
    QTest::newRow("UrlLoader") << Uncreatable << QStringLiteral("UrlLoader object cannot be created from QML") << 0;
    QTest::newRow("MenuBarHandler") << Uncreatable << QStringLiteral("MenuBarHandler object cannot be created from QML")
                                    << 0;
    QTest::newRow("MenuBarMenuId") << Uncreatable << QStringLiteral("MenuId helper object cannot be created from QML")
                                   << 0;
    QTest::newRow("MenuBarActionId") << Uncreatable
                                     << QStringLiteral("ActionId helper object cannot be created from QML") << 0;
    QTest::newRow("MenuBarTextId") << Uncreatable << QStringLiteral("TextId helper object cannot be created from QML")
                                   << 0;
    QTest::newRow("ContactCardModes") << EnumsOnly << QStringLiteral("ReadOnlyMode") << 4;
    QTest::newRow("FieldData") << EnumsOnly << QStringLiteral("JidField") << 12;
    QTest::newRow("CommsUIDefs") << EnumsOnly << QStringLiteral("ShownInTab") << 2;
    QTest::newRow("Logger") << Singleton << QString() << 0;
}

void TestQmlTypes::eachRegisteredName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, detail);
    QFETCH(int, value);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QQmlEngine engine;
    TestSupport::QmlWarnings warnings(&engine);
    QString errors;

    switch (kind) {
    case Creatable: {
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property QtObject made: %1 {} }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QVERIFY(scene->property("made").value<QObject*>());
        break;
    }
    case Uncreatable: {
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property %1 typed: null }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QVERIFY(!load(engine, QStringLiteral("QtObject { property QtObject made: %1 {} }").arg(name), &errors));
        QVERIFY2(errors.contains(detail), qPrintable(errors));
        break;
    }
    case EnumsOnly: {
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property int read: %1.%2 }").arg(name, detail), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QCOMPARE(scene->property("read").toInt(), value);
        break;
    }
    case Singleton: {
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property QtObject read: %1 }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QVERIFY(scene->property("read").value<QObject*>());
        break;
    }
    }
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestQmlTypes::secondRegistrationChangesNothing()
{
    const int toolTip = qmlTypeId("Kelvandor", 2, 0, "ToolTip");
    const int logger = qmlTypeId("Kelvandor", 2, 0, "Logger");
    QVERIFY(toolTip >= 0);
    Application::registerQmlTypes();
    QCOMPARE(qmlTypeId("Kelvandor", 2, 0, "ToolTip"), toolTip);
    QCOMPARE(qmlTypeId("Kelvandor", 2, 0, "Logger"), logger);
}

void TestQmlTypes::loggerIsOneObjectPerEngine()
{
    QQmlEngine engine;
    QScopedPointer<QObject> first(load(engine, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QScopedPointer<QObject> second(
        load(engine, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QVERIFY(first && second);
    QVERIFY(first->property("read").value<QObject*>());
    QCOMPARE(first->property("read").value<QObject*>(), second->property("read").value<QObject*>());

    QQmlEngine other;
    QScopedPointer<QObject> elsewhere(
        load(other, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QVERIFY(elsewhere);
    QVERIFY(elsewhere->property("read").value<QObject*>() != first->property("read").value<QObject*>());
}

SOFTPHONE_TEST_MAIN_GUI(TestQmlTypes)
#include "tst_qmltypes.moc"
