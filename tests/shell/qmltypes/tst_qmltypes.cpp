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

// Selects the probe that eachRegisteredName() runs for a row, because the same name has to be used
// differently in QML depending on how it was registered.
enum Kind { Creatable, Uncreatable, EnumsOnly, Singleton };

// Builds the refusal text for rows whose detail is null. For "QMenu" it gives "QMenu cannot be
// created from QML". Names registered with another wording carry their full text in the table
// instead.
QString reasonOf(const QString& name)
{
    return name + QStringLiteral(" cannot be created from QML");
}

} // namespace

// Lets Kind travel through QVariant, which addColumn() and QFETCH rely on. The macro specialises a
// Qt template, so it has to stand at global scope, after the enum and before its first use as a
// column type.
Q_DECLARE_METATYPE(Kind)

class TestQmlTypes : public QObject
{
    Q_OBJECT

    // A scene of one object that reads the name; the object, or null with the errors in errors.
    QObject* load(QQmlEngine& engine, const QString& body, QString* errors)
    {
        // The component may end with this call because a created object does not depend on it. The
        // engine must outlive the object, so callers declare the engine first.
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQml 2.2\nimport Kelvandor 2.0\n").append(body).toUtf8(), QUrl("qrc:/probe.qml"));
        // Yields null if the text did not compile or a type in it refused creation. The reason is
        // then found in component.errors().
        QObject* object = component.create();
        if (errors) {
            // Rebuilds the text from nothing on each call, so a caller that reuses one string for
            // two loads sees the errors of the latest one, and an empty string after a clean load.
            QStringList texts;
            for (const QQmlError& error : component.errors())
                texts << error.toString();
            *errors = texts.join(QLatin1Char('\n'));
        }
        // The object has no parent and belongs to the caller, which is why the tests put it into a
        // QScopedPointer.
        return object;
    }

private slots:
    // QML registrations are global to the process, so one call before the first row serves every
    // engine created later. Without it the import of the module would fail in each scene.
    void initTestCase() { Application::registerQmlTypes(); }

    void eachRegisteredName_data();
    void eachRegisteredName();
    void secondRegistrationChangesNothing();
    void loggerIsOneObjectPerEngine();
};

void TestQmlTypes::eachRegisteredName_data()
{
    // The columns are filled by position: kind, detail, value. The stream at the end of this
    // function must keep the same order and types.
    QTest::addColumn<Kind>("kind");
    // An uncreatable type's refusal; for an enumeration holder, an enumerator and its value.
    QTest::addColumn<QString>("detail");
    // Compared in the EnumsOnly case alone; the other kinds leave it at 0.
    QTest::addColumn<int>("value");

    // The module's names in the order they are registered.
    const struct
    {
        const char* name;
        Kind kind;
        // Null and "" differ here: null asks for the default refusal, while "" stays an empty
        // string for kinds that do not look at a refusal.
        const char* detail; // null: the name followed by " cannot be created from QML"
        int value;
    } names[] = {
        {"ToolTip", Creatable, "", 0},
        {"DragArea", Creatable, "", 0},
        {"CenteredFlow", Creatable, "", 0},
        {"QmlClipboardAdapter", Creatable, "", 0},
        {"Video", Creatable, "", 0},
        {"ViewShareYrm", Creatable, "", 0},
        {"Location", Creatable, "", 0},
        {"FullScreenVideo", Creatable, "", 0},
        {"FutureImage", Creatable, "", 0},
        {"TextSelectionFocusItem", Creatable, "", 0},
        {"OutsideItemPressArea", Creatable, "", 0},
        {"SpaceRemoverRegExpValidator", Creatable, "", 0},
        {"QmlWindow", Creatable, "", 0},
        {"QXmppLogger", Uncreatable, nullptr, 0},
        {"CommsNotification", Uncreatable, "CommunicationNotification cannot be created from QML", 0},
        {"CommunicationsWindowMenuActions", Uncreatable, nullptr, 0},
        {"Call", Uncreatable, nullptr, 0},
        {"ChatModel", Uncreatable, nullptr, 0},
        {"ConfigXML", Uncreatable, nullptr, 0},
        {"QAbstractItemModel", Uncreatable, nullptr, 0},
        {"QMenu", Uncreatable, nullptr, 0},
        {"FileTransfer", Uncreatable, nullptr, 0},
        {"Message", Uncreatable, nullptr, 0},
        {"QmlHelper", Uncreatable, nullptr, 0},
        {"Action", Uncreatable, nullptr, 0},
        {"Presence", Uncreatable, nullptr, 0},
        {"GroupsModel", Uncreatable, nullptr, 0},
        {"WebcollabNew", Uncreatable, nullptr, 0},
        {"SecurityClassificationController", Uncreatable, nullptr, 0},
        {"CommunicationSession", Uncreatable, nullptr, 0},
        {"LoginWindow", Uncreatable, nullptr, 0},
        {"ChatRoomsModel", Uncreatable, nullptr, 0},
        {"CommsSessionParticipant", Uncreatable, nullptr, 0},
        {"MessageModel", Uncreatable, nullptr, 0},
        {"LeftPaneButtonsModel", Uncreatable, nullptr, 0},
        {"TimelineEntry", Uncreatable, nullptr, 0},
        {"TimelineEntryVoiceMail", Uncreatable, nullptr, 0},
        {"TimelineFilter", Uncreatable, nullptr, 0},
        {"FieldData", EnumsOnly, "JidField", 12},
        {"ConnectorData", Uncreatable, nullptr, 0},
        {"Contact", Uncreatable, nullptr, 0},
        {"SubSession", Uncreatable, nullptr, 0},
        {"WebGroupsModel", Uncreatable, nullptr, 0},
        {"PresenceRulesHandler", Uncreatable, nullptr, 0},
        {"ScrapingObject", Uncreatable, nullptr, 0},
        // Qt refuses a type name that starts with a lower-case letter.
        {"WindowInformation", Uncreatable, "WindowInformationObject cannot be created from QML", 0},
        {"SizeHelper", Uncreatable, "ConferenceRoomSizeHelper cannot be created from QML", 0},
        {"ConferenceRoomHelper", Uncreatable, nullptr, 0},
        {"ContactCardModes", EnumsOnly, "ReadOnlyMode", 4},
        {"CommsUIDefs", EnumsOnly, "ShownInTab", 2},
        {"UrlLoader", Uncreatable, "UrlLoader object cannot be created from QML", 0},
        {"MenuBarHandler", Uncreatable, "MenuBarHandler object cannot be created from QML", 0},
        {"WindowContext", Uncreatable, nullptr, 0},
        {"MenuBarMenuId", Uncreatable, "MenuId helper object cannot be created from QML", 0},
        {"MenuBarActionId", Uncreatable, "ActionId helper object cannot be created from QML", 0},
        {"MenuBarTextId", Uncreatable, "TextId helper object cannot be created from QML", 0},
        {"MenuItem", Uncreatable, nullptr, 0},
        {"MenuModel", Uncreatable, nullptr, 0},
        {"ItemType", Uncreatable, nullptr, 0},
        {"SettingsPageType", Uncreatable, nullptr, 0},
        {"SettingsSectionType", Uncreatable, nullptr, 0},
        {"SettingsItemType", Uncreatable, nullptr, 0},
        {"SettingsItemTextId", Uncreatable, nullptr, 0},
        {"SettingsItem", Uncreatable, nullptr, 0},
        {"SettingsSection", Uncreatable, nullptr, 0},
        {"ConferenceRoomAdminUi", Uncreatable, nullptr, 0},
        {"LogsUploaderDialog", Uncreatable, nullptr, 0},
        {"Logger", Singleton, "", 0},
    };
    for (const auto& entry : names) {
        // "Call" has a null detail and becomes "Call cannot be created from QML", whereas
        // "UrlLoader" keeps its own text with the word "object" in it.
        const QString detail
            = entry.detail ? QString::fromLatin1(entry.detail) : reasonOf(QString::fromLatin1(entry.name));
        // The row's tag is the type name itself. The test reads it back with currentDataTag(), so
        // a tag must stay a valid QML name and cannot be decorated.
        QTest::newRow(entry.name) << entry.kind << detail << entry.value;
    }
}

void TestQmlTypes::eachRegisteredName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, detail);
    QFETCH(int, value);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Each row gets a fresh engine, so nothing cached or warned about by one name reaches the
    // next. It is declared before the scenes and is therefore destroyed after them.
    QQmlEngine engine;
    // Attached before the first load, so that warnings raised while a scene is being built are
    // collected too.
    TestSupport::QmlWarnings warnings(&engine);
    QString errors;

    switch (kind) {
    case Creatable: {
        // For "ToolTip" the scene reads "QtObject { property QtObject made: ToolTip {} }". The
        // outer QtObject is there to hold the result in a property that C++ can read.
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property QtObject made: %1 {} }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QVERIFY(scene->property("made").value<QObject*>());
        break;
    }
    case Uncreatable: {
        // Naming the type as a property type resolves it without creating an object. This
        // separates a type that is known but refuses creation from a name that is unknown, which
        // would fail here already.
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property %1 typed: null }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        // The second load must return null, and it replaces the errors of the first with the
        // refusal.
        QVERIFY(!load(engine, QStringLiteral("QtObject { property QtObject made: %1 {} }").arg(name), &errors));
        // A substring check, because QQmlError::toString() puts the URL and position around the
        // reason.
        QVERIFY2(errors.contains(detail), qPrintable(errors));
        break;
    }
    case EnumsOnly: {
        // For "FieldData" the binding is "FieldData.JidField" and must read 12. The enumerator is
        // looked up on the type name, so no object of that type is involved.
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property int read: %1.%2 }").arg(name, detail), &errors));
        QVERIFY2(scene, qPrintable(errors));
        // An int property starts at 0. The expected values in the table (12, 4 and 2) are all
        // different from that, so an unset property cannot pass.
        QCOMPARE(scene->property("read").toInt(), value);
        break;
    }
    case Singleton: {
        // A singleton is named without braces; the name itself stands for the object.
        QScopedPointer<QObject> scene(
            load(engine, QStringLiteral("QtObject { property QtObject read: %1 }").arg(name), &errors));
        QVERIFY2(scene, qPrintable(errors));
        QVERIFY(scene->property("read").value<QObject*>());
        break;
    }
    }
    // Reached after the checks of the row's kind have passed, since a failed QVERIFY returns at
    // once. It catches bindings that load but complain at run time.
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestQmlTypes::secondRegistrationChangesNothing()
{
    // The ids are taken before the repeated call so they can be compared afterwards. A negative id
    // would mean that the name is not registered.
    const int toolTip = qmlTypeId("Kelvandor", 2, 0, "ToolTip");
    const int logger = qmlTypeId("Kelvandor", 2, 0, "Logger");
    QVERIFY(toolTip >= 0);
    // initTestCase() made the first call, so this is the second in the process. A type registered
    // anew would get a new id and the comparisons below would differ.
    Application::registerQmlTypes();
    QCOMPARE(qmlTypeId("Kelvandor", 2, 0, "ToolTip"), toolTip);
    QCOMPARE(qmlTypeId("Kelvandor", 2, 0, "Logger"), logger);
}

void TestQmlTypes::loggerIsOneObjectPerEngine()
{
    QQmlEngine engine;
    // Both scenes read the name independently within one engine, so equal pointers show that the
    // object is shared between them. The error text is not wanted here, hence the null.
    QScopedPointer<QObject> first(load(engine, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QScopedPointer<QObject> second(
        load(engine, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QVERIFY(first && second);
    QVERIFY(first->property("read").value<QObject*>());
    QCOMPARE(first->property("read").value<QObject*>(), second->property("read").value<QObject*>());

    // The first engine and its scenes are still alive at this point, so a different address really
    // means a different object and not reused memory.
    QQmlEngine other;
    QScopedPointer<QObject> elsewhere(
        load(other, QStringLiteral("QtObject { property QtObject read: Logger }"), nullptr));
    QVERIFY(elsewhere);
    QVERIFY(elsewhere->property("read").value<QObject*>() != first->property("read").value<QObject*>());
}

SOFTPHONE_TEST_MAIN_GUI(TestQmlTypes)
#include "tst_qmltypes.moc"
