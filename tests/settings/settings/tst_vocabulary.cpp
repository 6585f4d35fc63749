/*
 * Pins four settings enums to the numbers, key names and log texts listed in the tables below. A
 * local selector enum travels in the data rows, and four switch helpers turn it into the matching
 * template call, so one test body serves all four enums. Qt Test runs each test function once for
 * every row that its _data partner adds. The range test walks whole runs of values, while the
 * others try chosen values or compare text. A value appended to one of these enums needs a new
 * last value in the tables.
 */
#include "testmain.h"

#include <Utils/Settings/settings_vocabulary.h>

using namespace Utils::Settings;

namespace {

enum Vocabulary { Page, Section, ItemType, TextId };

// Each case names its own template instance, because the type must be known at compile time. A
// further vocabulary needs a case in each of the four helpers; without one it gets false here, and
// ranges fails at its first value.
bool isValid(Vocabulary vocabulary, int value)
{
    switch (vocabulary) {
    case Page:
        return isValidValue<SettingsPageType::Value>(value);
    case Section:
        return isValidValue<SettingsSectionType::Value>(value);
    case ItemType:
        return isValidValue<SettingsItemType::Value>(value);
    case TextId:
        return isValidValue<SettingsItemTextId::Value>(value);
    }
    return false;
}

// Takes a plain int so that rows can ask for numbers outside the enum. For text id 163, one past
// the last, the expected key is an empty string.
QString key(Vocabulary vocabulary, int value)
{
    switch (vocabulary) {
    case Page:
        return valueKey<SettingsPageType::Value>(value);
    case Section:
        return valueKey<SettingsSectionType::Value>(value);
    case ItemType:
        return valueKey<SettingsItemType::Value>(value);
    case TextId:
        return valueKey<SettingsItemTextId::Value>(value);
    }
    return QString();
}

QString logText(Vocabulary vocabulary, int value)
{
    switch (vocabulary) {
    case Page:
        return valueLogText<SettingsPageType::Value>(value);
    case Section:
        return valueLogText<SettingsSectionType::Value>(value);
    case ItemType:
        return valueLogText<SettingsItemType::Value>(value);
    case TextId:
        return valueLogText<SettingsItemTextId::Value>(value);
    }
    return QString();
}

// QMetaEnum counts names and not distinct values, so two names for one number count twice. The
// check for duplicates in ranges rests on this.
int keyCount(Vocabulary vocabulary)
{
    switch (vocabulary) {
    case Page:
        return QMetaEnum::fromType<SettingsPageType::Value>().keyCount();
    case Section:
        return QMetaEnum::fromType<SettingsSectionType::Value>().keyCount();
    case ItemType:
        return QMetaEnum::fromType<SettingsItemType::Value>().keyCount();
    case TextId:
        return QMetaEnum::fromType<SettingsItemTextId::Value>().keyCount();
    }
    return 0;
}

} // namespace

// addColumn and QFETCH handle the selector through Qt's meta-type system, which needs this
// declaration. It stands outside the unnamed namespace because the macro specializes a Qt
// template, and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Vocabulary)

class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Each vocabulary is one run of values without gaps or duplicates.
    void ranges_data()
    {
        QTest::addColumn<Vocabulary>("vocabulary");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("pages") << Page << -1 << 7;
        QTest::newRow("sections") << Section << -1 << 21;
        // Both ends are inclusive. Item types start at 0 and so have 26 keys; the other three
        // start at -1, which gives pages 7 + 1 + 1 = 9.
        QTest::newRow("item types") << ItemType << 0 << 25;
        QTest::newRow("text ids") << TextId << -1 << 162;
    }
    void ranges()
    {
        QFETCH(Vocabulary, vocabulary);
        QFETCH(int, first);
        QFETCH(int, last);
        for (int value = first; value <= last; ++value)
            QVERIFY2(isValid(vocabulary, value), qPrintable(QString::number(value)));
        // Reached only when the whole run is valid, as a failed QVERIFY2 returns at once. A gap
        // fails in the loop; a key outside the run or a second name for one value makes the count
        // too high.
        QCOMPARE(keyCount(vocabulary), last - first + 1);
    }

    void validity_data()
    {
        QTest::addColumn<Vocabulary>("vocabulary");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        // Each vocabulary is tried on both ends of its run and one step beyond them: pages accept
        // -1 and 7 and reject -2 and 8.
        QTest::newRow("page -2") << Page << -2 << false;
        QTest::newRow("page Invalid") << Page << -1 << true;
        QTest::newRow("page Advanced") << Page << 7 << true;
        QTest::newRow("page 8") << Page << 8 << false;
        QTest::newRow("section type -2") << Section << -2 << false;
        QTest::newRow("section type Invalid") << Section << -1 << true;
        QTest::newRow("section type Cookies") << Section << 21 << true;
        QTest::newRow("section type 22") << Section << 22 << false;
        QTest::newRow("item type -1") << ItemType << -1 << false;
        QTest::newRow("item type Switch") << ItemType << 0 << true;
        QTest::newRow("item type SelectableLabel") << ItemType << 25 << true;
        QTest::newRow("item type 26") << ItemType << 26 << false;
        QTest::newRow("text id -2") << TextId << -2 << false;
        QTest::newRow("text id Invalid") << TextId << -1 << true;
        // The name in a row title is only a label here, since validity passes on nothing but the
        // number. Names are compared in keyNames.
        QTest::newRow("text id WebpopError") << TextId << 159 << true;
        QTest::newRow("text id PresenceRulesUpdateFailed") << TextId << 160 << true;
        QTest::newRow("text id InvalidEmailAddress") << TextId << 161 << true;
        QTest::newRow("text id PinTooShort") << TextId << 162 << true;
        QTest::newRow("text id 163") << TextId << 163 << false;
        QTest::newRow("text id INT_MIN") << TextId << std::numeric_limits<int>::min() << false;
        QTest::newRow("text id INT_MAX") << TextId << std::numeric_limits<int>::max() << false;
    }
    void validity()
    {
        QFETCH(Vocabulary, vocabulary);
        QFETCH(int, value);
        QFETCH(bool, valid);
        QCOMPARE(isValid(vocabulary, value), valid);
    }

    // Key names are reported settings keys and log data, spelled exactly as written.
    void keyNames_data()
    {
        // Each row ties a number to a name. An enumerator inserted in the middle shifts those
        // after it, and the listed ones then fail here even if ranges has been given the new last
        // value.
        QTest::addColumn<Vocabulary>("vocabulary");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("page Invalid") << Page << -1 << "Invalid";
        QTest::newRow("page OutgoingCalls") << Page << 3 << "OutgoingCalls";
        QTest::newRow("section type DeviceID") << Section << 3 << "DeviceID";
        QTest::newRow("section type ContactsAndCalendars") << Section << 15 << "ContactsAndCalendars";
        QTest::newRow("item type DropDown") << ItemType << 4 << "DropDown";
        QTest::newRow("item type RadioButtonWithEditOnSeparateLine")
            << ItemType << 17 << "RadioButtonWithEditOnSeparateLine";
        QTest::newRow("text id None") << TextId << 0 << "None";
        QTest::newRow("text id MorvessantAnywhere") << TextId << 44 << "MorvessantAnywhere";
        QTest::newRow("text id VEKCredentials") << TextId << 129 << "VEKCredentials";
        QTest::newRow("text id NoError") << TextId << 139 << "NoError";
        // The missing "n" is part of the expected key, so respelling the enumerator changes the
        // key and fails this row and the next.
        QTest::newRow("misspelt item") << TextId << 34 << "CallForwardingWhenUnaswered";
        QTest::newRow("misspelt error") << TextId << 148 << "CallForwardingWhenUnasweredError";
        // Every key under which a setting is reported.
        QTest::newRow("report Languages") << TextId << 1 << "Languages";
        QTest::newRow("report OutputDevices") << TextId << 18 << "OutputDevices";
        QTest::newRow("report InputDevices") << TextId << 19 << "InputDevices";
        QTest::newRow("report RingingDevices") << TextId << 21 << "RingingDevices";
        QTest::newRow("report PlayIncomingMessageTone") << TextId << 25 << "PlayIncomingMessageTone";
        QTest::newRow("report VideoCaptureDevices") << TextId << 26 << "VideoCaptureDevices";
        QTest::newRow("report VideoSizes") << TextId << 27 << "VideoSizes";
        QTest::newRow("report EnableOutlookContactSearch") << TextId << 112 << "EnableOutlookContactSearch";
        QTest::newRow("report EnableOutlookCalendar") << TextId << 113 << "EnableOutlookCalendar";
        QTest::newRow("report EnableBasicLogging") << TextId << 120 << "EnableBasicLogging";
        QTest::newRow("report EnableAdvancedLogging") << TextId << 121 << "EnableAdvancedLogging";
        QTest::newRow("report EnableHubAnalytics") << TextId << 122 << "EnableHubAnalytics";
        QTest::newRow("no key") << TextId << 163 << QString();
    }
    void keyNames()
    {
        QFETCH(Vocabulary, vocabulary);
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(key(vocabulary, value), name);
    }

    void logForm_data()
    {
        QTest::addColumn<Vocabulary>("vocabulary");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The text is the fully qualified enum name with the key in brackets, or the number where
        // there is no key. So -1 prints as Invalid for a page but as -1 for an item type.
        QTest::newRow("page key") << Page << -1 << "Utils::Settings::SettingsPageType::Value(Invalid)";
        QTest::newRow("page number") << Page << 8 << "Utils::Settings::SettingsPageType::Value(8)";
        QTest::newRow("section type key") << Section << 11 << "Utils::Settings::SettingsSectionType::Value(Hub)";
        QTest::newRow("section type negative number")
            << Section << -5 << "Utils::Settings::SettingsSectionType::Value(-5)";
        QTest::newRow("item type key") << ItemType << 13 << "Utils::Settings::SettingsItemType::Value(Column)";
        QTest::newRow("item type -1 number") << ItemType << -1 << "Utils::Settings::SettingsItemType::Value(-1)";
        QTest::newRow("text id key") << TextId << 129 << "Utils::Settings::SettingsItemTextId::Value(VEKCredentials)";
        QTest::newRow("text id number") << TextId << 163 << "Utils::Settings::SettingsItemTextId::Value(163)";
    }
    void logForm()
    {
        QFETCH(Vocabulary, vocabulary);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(logText(vocabulary, value), text);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestVocabulary)

#include "tst_vocabulary.moc"

#include <QMetaEnum>
