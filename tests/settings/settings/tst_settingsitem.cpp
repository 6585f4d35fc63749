/*
 * Checks SettingsItem, the object that QML settings controls read by property name, together with
 * the page handler it asks for its texts. A TestPageHandler plays the page and serves
 * descriptions, values, errors and language codes from maps that a test fills beforehand. The
 * tests drive an item through its properties, setters or signals, then compare what it returns,
 * which signals it emits and in what order, and what it writes to the log. The log is started once
 * before the first test, and LogWatch objects then observe stretches of it. Several tests are
 * table-driven: the _data slot supplies the rows and the slot of the same name runs once per row.
 */
#include "testmain.h"

#include "logwatch.h"
#include "testhandlers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QRegExp>
#include <QSignalSpy>
#include <QUrl>

using namespace Utils::Settings;
using TestSupport::LogWatch;
using TestSupport::TestPageHandler;

// Where a handler lives on the stack it is declared before the item, so the item is destroyed
// first and never outlives the handler it points to. The two tests about a vanished handler
// allocate it on the heap instead, to delete it while the item is still alive.
class TestSettingsItem : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so no log
    // comparison is made without a started log.
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void qmlPropertiesStartNeutral_data()
    {
        QTest::addColumn<QByteArray>("property");
        // A QVariant column lets a single table hold ints, bools, doubles and strings. The two
        // enum rows store their value as an int.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("type") << QByteArray("type") << QVariant(int(SettingsItemType::SwitchWithColumn));
        QTest::newRow("textId") << QByteArray("textId") << QVariant(int(SettingsItemTextId::EnableBasicLogging));
        QTest::newRow("enabled") << QByteArray("enabled") << QVariant(true);
        QTest::newRow("readOnly") << QByteArray("readOnly") << QVariant(false);
        QTest::newRow("on") << QByteArray("on") << QVariant(false);
        QTest::newRow("level") << QByteArray("level") << QVariant(0);
        QTest::newRow("waiting") << QByteArray("waiting") << QVariant(false);
        QTest::newRow("widthRatio") << QByteArray("widthRatio") << QVariant(1.0);
        QTest::newRow("useErrorResetLink") << QByteArray("useErrorResetLink") << QVariant(false);
        QTest::newRow("editedText") << QByteArray("editedText") << QVariant(QString());
        QTest::newRow("errorText") << QByteArray("errorText") << QVariant(QString());
    }

    // What the QML controls read by name before any handler touched the item.
    void qmlPropertiesStartNeutral()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        TestPageHandler handler(nullptr);
        // A text is planted under NoError so that the errorText row fails if a fresh item asks the
        // handler instead of answering with an empty string itself.
        handler.errors.insert(SettingsItemTextId::NoError, QStringLiteral("must not be shown"));
        SettingsItem item(
            SettingsItemType::SwitchWithColumn, &handler, SettingsItemTextId::EnableBasicLogging, nullptr);
        // Reading by name goes through the meta-object, as QML does. An unknown name yields an
        // invalid QVariant, so the next check reports a renamed or removed property under its own
        // name.
        const QVariant actual = item.property(property.constData());
        QVERIFY2(actual.isValid(), property.constData());
        // Both sides are reduced to int here, so the type and textId rows compare by number even
        // if the property's QVariant carries an enum type.
        if (expected.type() == QVariant::Int)
            QCOMPARE(actual.toInt(), expected.toInt());
        else
            QCOMPARE(actual, expected);
    }

    void validatorAcceptsAnythingUntilSet()
    {
        // With a null handler, the validator has to come from the item itself.
        SettingsItem item(SettingsItemType::InputField, nullptr, SettingsItemTextId::RemoteOfficeNumber, nullptr);
        const QRegExp validator = item.property("validatorRegExp").toRegExp();
        // The sample mixes a plus sign, brackets, spaces, letters and a dot, and the empty string
        // follows it. A default pattern that demanded even one character would fail the second
        // check.
        QVERIFY(validator.exactMatch(QStringLiteral("+1 (555) 0100 ext. 7")));
        QVERIFY(validator.exactMatch(QString()));
        QCOMPARE(validator.caseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(validator.patternSyntax(), QRegExp::RegExp);
    }

    // Each argument differs from the value a new item starts with, so the first call is a real
    // change: enabled starts true and is set to false, level goes from 0 to 16000. A row whose
    // argument equals the starting value would see no signal and fail.
    void settersEmitOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("setter");
        QTest::addColumn<QVariant>("argument");
        // Holds the text made by SIGNAL(), including the prefix digit that the string form of
        // QSignalSpy expects. A plain signature without the macro would give an invalid spy.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("setEnabled") << QByteArray("setEnabled") << QVariant(false)
                                    << QByteArray(SIGNAL(enabledChanged(bool))) << QByteArray("enabled")
                                    << QVariant(false);
        // The inverse setter: the argument true must arrive as enabled == false, which is why
        // argument and expected differ only in this row.
        QTest::newRow("setDisabled") << QByteArray("setDisabled") << QVariant(true)
                                     << QByteArray(SIGNAL(enabledChanged(bool))) << QByteArray("enabled")
                                     << QVariant(false);
        QTest::newRow("setReadOnly") << QByteArray("setReadOnly") << QVariant(true)
                                     << QByteArray(SIGNAL(readOnlyChanged(bool))) << QByteArray("readOnly")
                                     << QVariant(true);
        QTest::newRow("setOn") << QByteArray("setOn") << QVariant(true) << QByteArray(SIGNAL(onChanged(bool)))
                               << QByteArray("on") << QVariant(true);
        QTest::newRow("setLevel") << QByteArray("setLevel") << QVariant(16000) << QByteArray(SIGNAL(levelChanged(int)))
                                  << QByteArray("level") << QVariant(16000);
        QTest::newRow("setWaiting") << QByteArray("setWaiting") << QVariant(true)
                                    << QByteArray(SIGNAL(waitingChanged(bool))) << QByteArray("waiting")
                                    << QVariant(true);
        QTest::newRow("setWidthRatio") << QByteArray("setWidthRatio") << QVariant(0.25)
                                       << QByteArray(SIGNAL(widthRatioChanged(double))) << QByteArray("widthRatio")
                                       << QVariant(0.25);
        QTest::newRow("setUseErrorResetLink")
            << QByteArray("setUseErrorResetLink") << QVariant(true)
            << QByteArray(SIGNAL(useErrorResetLinkChanged(bool))) << QByteArray("useErrorResetLink") << QVariant(true);
        // This signal carries no argument, so the test can check the new text only through the
        // property.
        QTest::newRow("setEditedText") << QByteArray("setEditedText") << QVariant(QStringLiteral("sec"))
                                       << QByteArray(SIGNAL(editedTextChanged())) << QByteArray("editedText")
                                       << QVariant(QStringLiteral("sec"));
        const QRegExp digits(QStringLiteral("[0-9]*"));
        QTest::newRow("setValidatorRegExp")
            << QByteArray("setValidatorRegExp") << QVariant(digits)
            << QByteArray(SIGNAL(validatorRegExpChanged(QRegExp))) << QByteArray("validatorRegExp") << QVariant(digits);
    }

    // Every setter is a slot QML or a handler may call repeatedly: a repeat must not re-emit.
    void settersEmitOnlyOnChange()
    {
        QFETCH(QByteArray, setter);
        QFETCH(QVariant, argument);
        QFETCH(QByteArray, signal);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        TestPageHandler handler(nullptr);
        SettingsItem item(SettingsItemType::Checkbox, &handler, SettingsItemTextId::AskBeforeHoldingCall, nullptr);
        QSignalSpy spy(&item, signal.constData());
        // A signature that does not exist on the item leaves the spy invalid, and its count would
        // stay 0 for the wrong reason.
        QVERIFY(spy.isValid());

        // Calls a setter known only by name. The argument is passed as type name plus raw data
        // taken from the QVariant, so one lambda serves bool, int, double, QString and QRegExp.
        // The type name must match the slot's parameter, otherwise invokeMethod returns false. The
        // direct connection runs the setter before returning, so the spy can be read at once.
        const auto call = [&]() {
            return QMetaObject::invokeMethod(&item, setter.constData(), Qt::DirectConnection,
                QGenericArgument(argument.typeName(), argument.constData()));
        };
        QVERIFY(call());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(item.property(property.constData()), expected);
        // Signals with an argument must carry the new state of the property, not the setter's
        // argument: for setDisabled(true) that is false.
        if (spy.first().size() == 1)
            QCOMPARE(spy.first().first(), expected);
        // The same argument again: the call itself must succeed, yet the count stays at 1.
        QVERIFY(call());
        QCOMPARE(spy.count(), 1);
    }

    // Unlike the setters in the table above, setErrorTextId emits on every call, even when the id
    // stays the same. Four calls therefore give four signals, carrying empty, the call waiting
    // text, that text again, and empty.
    void errorTextFollowsEverySetErrorTextId()
    {
        TestPageHandler handler(nullptr);
        handler.errors.insert(SettingsItemTextId::CallWaitingError, QStringLiteral("Could not change call waiting"));
        handler.errors.insert(SettingsItemTextId::NoError, QStringLiteral("must not be shown"));
        SettingsItem item(SettingsItemType::SwitchWithColumn, &handler, SettingsItemTextId::CallWaiting, nullptr);
        QSignalSpy spy(&item, &SettingsItem::errorTextChanged);

        // The item shows no error yet, so this call changes nothing visible and still has to emit.
        item.setErrorTextId(SettingsItemTextId::NoError);
        item.setErrorTextId(SettingsItemTextId::CallWaitingError);
        item.setErrorTextId(SettingsItemTextId::CallWaitingError);
        item.setErrorTextId(SettingsItemTextId::NoError);

        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(0).first().toString(), QString());
        QCOMPARE(spy.at(1).first().toString(), QStringLiteral("Could not change call waiting"));
        QCOMPARE(spy.at(2).first().toString(), QStringLiteral("Could not change call waiting"));
        // NoError is never asked from the handler.
        QCOMPARE(spy.at(3).first().toString(), QString());
        QCOMPARE(item.getErrorText(false), QString());
    }

    // The maps are filled only after the item exists, so texts fetched and stored at construction
    // would be missed.
    void textsAreAskedOnEveryRead()
    {
        TestPageHandler handler(nullptr);
        SettingsItem item(SettingsItemType::DropDown, &handler, SettingsItemTextId::RingSignals, nullptr);
        handler.descriptions.insert(SettingsItemTextId::RingSignals, QStringLiteral("Ring signal"));
        handler.texts.insert(SettingsItemTextId::RingSignals, QStringLiteral("Classic"));
        handler.values.insert(SettingsItemTextId::RingSignals, {QStringLiteral("Classic"), QStringLiteral("None")});
        QCOMPARE(item.property("description").toString(), QStringLiteral("Ring signal"));
        QCOMPARE(item.property("value").toString(), QStringLiteral("Classic"));
        QCOMPARE(item.property("values").toStringList(), QStringList({"Classic", "None"}));

        // The item is not told of this change. Only a new question to the handler can turn the
        // value from Classic into None; a cached value would still read Classic.
        handler.texts.insert(SettingsItemTextId::RingSignals, QStringLiteral("None"));
        QCOMPARE(item.property("value").toString(), QStringLiteral("None"));
    }

    // An empty reportedKey marks a row in which settingsChanged must not be emitted. Otherwise the
    // key is the name of the text id.
    void setValueReportsWhatTheHandlerKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reportedKey");
        QTest::addColumn<QString>("reportedText");
        // The blanks around the choice must be gone in both signals: " Speakers " is reported as
        // "Speakers".
        QTest::newRow("drop-down reports its text")
            << int(SettingsItemType::DropDown) << int(SettingsItemTextId::OutputDevices) << " Speakers "
            << "OutputDevices"
            << "Speakers";
        // The user picks a display name, but the report carries the code the handler gives for it,
        // here "de" for "Deutsch".
        QTest::newRow("languages report the code")
            << int(SettingsItemType::DropDown) << int(SettingsItemTextId::Languages) << "Deutsch"
            << "Languages"
            << "de";
        // Two blanks trim to an empty string. valueChanged is still emitted with that empty text,
        // while settingsChanged is not.
        QTest::newRow("drop-down with an empty value reports nothing")
            << int(SettingsItemType::DropDown) << int(SettingsItemTextId::VideoSizes) << "  " << QString() << QString();
        QTest::newRow("text field reports nothing")
            << int(SettingsItemType::InputField) << int(SettingsItemTextId::WebpopURL) << "https://crm.example"
            << QString() << QString();
    }

    void setValueReportsWhatTheHandlerKept()
    {
        QFETCH(int, type);
        QFETCH(int, textId);
        QFETCH(QString, chosen);
        QFETCH(QString, reportedKey);
        QFETCH(QString, reportedText);
        TestPageHandler handler(nullptr);
        handler.languageCodes.insert(QStringLiteral("Deutsch"), QStringLiteral("de"));
        SettingsItem item(SettingsItemType::Value(type), &handler, SettingsItemTextId::Value(textId), nullptr);
        QSignalSpy reported(&item, &SettingsItem::settingsChanged);
        QSignalSpy valueChanged(&item, &SettingsItem::valueChanged);

        // Writes through the property, the way a QML control does, rather than calling setValue
        // directly.
        item.setProperty("value", chosen);

        // Holds for all the rows: valueChanged comes once with the trimmed text, whether or not
        // the change is also reported.
        QCOMPARE(valueChanged.count(), 1);
        QCOMPARE(valueChanged.first().first().toString(), chosen.trimmed());
        if (reportedKey.isEmpty()) {
            QCOMPARE(reported.count(), 0);
        } else {
            QCOMPARE(reported.count(), 1);
            QCOMPARE(reported.first().at(0).toString(), reportedKey);
            QCOMPARE(reported.first().at(1).toString(), reportedText);
        }
    }

    void rejectedOrOrphanedSetValueChangesNothing()
    {
        auto* handler = new TestPageHandler(nullptr);
        handler->texts.insert(SettingsItemTextId::OutputDevices, QStringLiteral("Headset"));
        // The handler now refuses new texts, so it goes on serving "Headset" and the item has no
        // change to announce.
        handler->acceptTexts = false;
        SettingsItem item(SettingsItemType::DropDown, handler, SettingsItemTextId::OutputDevices, nullptr);
        QSignalSpy reported(&item, &SettingsItem::settingsChanged);
        QSignalSpy valueChanged(&item, &SettingsItem::valueChanged);

        item.setValue(QStringLiteral("Speakers"));
        QCOMPARE(item.getValue(false), QStringLiteral("Headset"));

        // From here the item has to notice by itself that its handler is gone; using the old
        // pointer would be undefined behaviour. The two zero counts below cover both the refused
        // and the orphaned call.
        delete handler;
        item.setValue(QStringLiteral("Speakers"));
        QCOMPARE(valueChanged.count(), 0);
        QCOMPARE(reported.count(), 0);
    }

    void orphanedItemShowsNothing()
    {
        auto* handler = new TestPageHandler(nullptr);
        handler->descriptions.insert(SettingsItemTextId::Languages, QStringLiteral("Language"));
        handler->texts.insert(SettingsItemTextId::Languages, QStringLiteral("English"));
        handler->values.insert(SettingsItemTextId::Languages, {QStringLiteral("English")});
        handler->errors.insert(SettingsItemTextId::WebpopError, QStringLiteral("Bad address"));
        handler->languageCodes.insert(QStringLiteral("English"), QStringLiteral("en"));
        SettingsItem item(SettingsItemType::DropDown, handler, SettingsItemTextId::Languages, nullptr);
        item.setErrorTextId(SettingsItemTextId::WebpopError);
        // Read once while the handler lives, to show that the item really is served. The empty
        // results below are then due to the deletion and not to a badly filled map.
        QCOMPARE(item.getLanguageCode(), QStringLiteral("en"));

        delete handler;
        // Watching starts only after the deletion. The getters are called with false, which would
        // log a text that a living handler does not serve, yet a missing handler must leave the
        // log empty.
        const LogWatch log;
        QCOMPARE(item.getDescription(false), QString());
        QCOMPARE(item.getValue(false), QString());
        QCOMPARE(item.getValues(false), QStringList());
        QCOMPARE(item.getErrorText(false), QString());
        QCOMPARE(item.getLanguageCode(), QString());
        QCOMPARE(log.texts(), QStringList());
    }

    // All three types emit onChanged; only the switch with a column also reports through
    // settingsChanged, with the state written as "true" or "false".
    void onChangesAreReported_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("switch with column")
            << int(SettingsItemType::SwitchWithColumn) << QStringList({"true", "false"});
        QTest::newRow("plain switch") << int(SettingsItemType::Switch) << QStringList();
        QTest::newRow("check box") << int(SettingsItemType::Checkbox) << QStringList();
    }

    // on, on again, off: the repeat neither emits nor reports.
    void onChangesAreReported()
    {
        QFETCH(int, type);
        QFETCH(QStringList, reports);
        TestPageHandler handler(nullptr);
        SettingsItem item(SettingsItemType::Value(type), &handler, SettingsItemTextId::EnableAdvancedLogging, nullptr);
        QSignalSpy reported(&item, &SettingsItem::settingsChanged);
        QSignalSpy onChanged(&item, &SettingsItem::onChanged);

        item.setOn(true);
        item.setOn(true);
        item.setOn(false);

        // Three calls make two changes, false to true and true to false, and the repeated true in
        // between is dropped.
        QCOMPARE(onChanged.count(), 2);
        QStringList texts;
        // Gathering the texts in order checks the number, the order and the content of the reports
        // in one comparison. For the types that report nothing the loop does not run and the list
        // stays empty.
        for (const QList<QVariant>& args : reported) {
            QCOMPARE(args.at(0).toString(), QStringLiteral("EnableAdvancedLogging"));
            texts << args.at(1).toString();
        }
        QCOMPARE(texts, reports);
    }

    // Listeners of either signal already read the new state, and the API provider hears first.
    void reportComesBeforeOnChanged()
    {
        TestPageHandler handler(nullptr);
        SettingsItem item(
            SettingsItemType::SwitchWithColumn, &handler, SettingsItemTextId::EnableBasicLogging, nullptr);
        QStringList order;
        // Sender and context live in the same thread, so both lambdas run during the emission and
        // the list records the true order of the signals.
        connect(&item, &SettingsItem::settingsChanged, this, [&order]() { order << "settingsChanged"; });
        connect(&item, &SettingsItem::onChanged, this, [&order, &item](bool on) {
            // A failing QCOMPARE returns from the lambda only, not from the test. "onChanged" is
            // then not appended, so the comparison of the order fails too.
            QCOMPARE(item.isOn(), on);
            order << "onChanged";
        });
        item.setOn(true);
        QCOMPARE(order, QStringList({"settingsChanged", "onChanged"}));
    }

    void languageChangeReReadsEveryTextQuietly()
    {
        TestPageHandler handler(nullptr);
        handler.descriptions.insert(SettingsItemTextId::VideoSizes, QStringLiteral("Size"));
        SettingsItem item(SettingsItemType::DropDown, &handler, SettingsItemTextId::VideoSizes, nullptr);
        // Set before the connections are made, so the errorTextChanged it emits does not end up in
        // the recorded order.
        item.setErrorTextId(SettingsItemTextId::VoicemailServiceError);
        QStringList order;
        connect(&item, &SettingsItem::descriptionChanged, this, [&order](const QString& text) { order << text; });
        connect(&item, &SettingsItem::valuesChanged, this, [&order]() { order << "values"; });
        connect(&item, &SettingsItem::valueChanged, this, [&order]() { order << "value"; });
        connect(&item, &SettingsItem::errorTextChanged, this, [&order]() { order << "errorText"; });

        const LogWatch log;
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and the signals are complete when the call returns.
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&item, &event);

        // The first entry is the description itself, which shows that descriptionChanged carries
        // the freshly read text. The list of values is announced before the selected value.
        QCOMPARE(order, QStringList({"Size", "values", "value", "errorText"}));
        // Value, values and error text are not served, but a re-read after a language change is quiet.
        QCOMPARE(log.texts(), QStringList());
    }

    void childItems()
    {
        SettingsItem column(SettingsItemType::Column, nullptr, SettingsItemTextId::None, nullptr);
        QSignalSpy changed(&column, &SettingsItem::childItemsChanged);
        // The last constructor argument makes the column the QObject parent, which settles
        // ownership. Being listed as a child item is separate and needs addChildItem.
        auto* first = new SettingsItem(SettingsItemType::Switch, nullptr, SettingsItemTextId::CallWaiting, &column);
        auto* second = new SettingsItem(SettingsItemType::Label, nullptr, SettingsItemTextId::None, &column);
        column.addChildItem(first);
        column.addChildItem(second);
        QCOMPARE(changed.count(), 2);

        // The list is read through the count and at callbacks, as the QML engine does. Indexes
        // just past either end, 2 and -1 for two items, must give null instead of reaching outside
        // the list.
        QQmlListProperty<SettingsItem> list = column.getChildItems();
        QCOMPARE(list.count(&list), 2);
        QCOMPARE(list.at(&list, 0), first);
        QCOMPARE(list.at(&list, 1), second);
        QCOMPARE(list.at(&list, 2), nullptr);
        QCOMPARE(list.at(&list, -1), nullptr);

        // A stranger is not removed, yet the list is announced again; removing does not delete.
        SettingsItem stranger(SettingsItemType::Label, nullptr, SettingsItemTextId::None, nullptr);
        column.removeChildItem(&stranger);
        QCOMPARE(changed.count(), 3);
        column.removeChildItem(second);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(column.childItemList(), QList<SettingsItem*>({first}));
        // The removed item still belongs to the column as a QObject and is deleted with it, so
        // code that removes an item must not count on it having been freed.
        QCOMPARE(second->parent(), &column);

        // Deleting a listed child must also take it out of the list and announce that, otherwise
        // the column would keep a dangling pointer.
        delete first;
        QCOMPARE(changed.count(), 5);
        QVERIFY(column.childItemList().isEmpty());
    }

    // An activation connection fires once, however often its sender emits.
    void activationConnectionFiresOnce()
    {
        SettingsItem item(SettingsItemType::Switch, nullptr, SettingsItemTextId::CallWaiting, nullptr);
        SettingsItem requester(SettingsItemType::Button, nullptr, SettingsItemTextId::TestCall, nullptr);
        QSignalSpy activated(&item, &SettingsItem::activated);
        // Two signals of one sender lead to the same slot. The first click activates the item;
        // after it neither another click nor fileSelected may get through, so three emissions give
        // a count of 1.
        connect(&requester, &SettingsItem::clicked, &item, &SettingsItem::activate);
        connect(&requester, &SettingsItem::fileSelected, &item, &SettingsItem::activate);

        emit requester.clicked();
        emit requester.clicked();
        emit requester.fileSelected(QUrl());
        QCOMPARE(activated.count(), 1);

        // Called directly (QML, no sender) it just emits.
        item.activate();
        QCOMPARE(activated.count(), 2);
    }

    void unservedTextIdIsLoggedUnlessQuiet()
    {
        TestPageHandler handler(nullptr);
        SettingsItem item(SettingsItemType::Switch, &handler, SettingsItemTextId::CallWaiting, nullptr);
        {
            // The argument true asks for a quiet read: the handler has no text for this id, and
            // nothing may be logged. The inner block ends this watch before the next one begins.
            const LogWatch log;
            QCOMPARE(item.getDescription(true), QString());
            QCOMPARE(item.getValues(true), QStringList());
            QCOMPARE(log.texts(), QStringList());
        }
        const LogWatch log;
        QCOMPARE(item.getDescription(false), QString());
        // The loud read of the same missing text leaves exactly one record. It names the handler
        // method that had no answer and ends with the text id by name, so the log tells which item
        // was not served.
        const QStringList records = log.texts(4);
        QCOMPARE(records.size(), 1);
        QVERIFY2(records.first().contains(QLatin1String("getDescriptionText")), qPrintable(records.first()));
        QVERIFY2(records.first().endsWith(
                     QLatin1String(" Using text id: Utils::Settings::SettingsItemTextId::Value(CallWaiting)")),
            qPrintable(records.first()));
    }

    void languageCodeIsServedOnlyByTheLanguagePage()
    {
        TestPageHandler handler(nullptr);
        SettingsItem item(SettingsItemType::DropDown, &handler, SettingsItemTextId::Languages, nullptr);
        handler.texts.insert(SettingsItemTextId::Languages, QStringLiteral("English"));
        QSignalSpy reported(&item, &SettingsItem::settingsChanged);
        const LogWatch log;

        // The handler knows the text "English" but has no code for it. The item returns an empty
        // code and one failed assertion is logged, whereas an item whose handler has been deleted
        // stays silent.
        QCOMPARE(item.getLanguageCode(), QString());
        QCOMPARE(log.texts(4), QStringList({"false failed. Returning from failed assertion with return value"}));
        // Without a code the change has nothing to report.
        item.setValue(QStringLiteral("Deutsch"));
        QCOMPARE(reported.count(), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file. Without
// it the class would have no meta-object code to link against.
SOFTPHONE_TEST_MAIN_GUI(TestSettingsItem)
#include "tst_settingsitem.moc"
