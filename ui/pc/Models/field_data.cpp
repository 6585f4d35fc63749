/*
 * Answers, for a field type of the contact card, how it is labelled, where it stands, which
 * configuration values rule it and which contact property it maps to. All of this sits in one
 * constant table, and the static methods are lookups in it through rowOf, each with its own
 * neutral answer for a number outside the types. A FieldData object copies its label and group at
 * construction, so a change of language leaves the copied label stale until retranslate is called.
 */
#include "Models/field_data.h"

#include <Orq/Configuration/ConfigId.h>

#include <QCoreApplication>

namespace Models {

namespace {

// What the table holds for one type. The configuration ids are kept as plain ints so that -1 can
// stand for "no such value".
struct FieldRow
{
    // Equals the row's index in KFields. Lookups go by the index and do not compare this number,
    // so the rows must stay in the numeric order of FieldType. A new type needs KFieldTypeCount
    // raised and a row at its own index; a row missing at the end would be zero-filled, with a
    // null label and configuration id 0 instead of -1.
    int type;
    // Source text that QT_TRANSLATE_NOOP only marks for translation; label() translates it at each
    // call, so the table does not depend on the current language.
    const char* label;
    int group;
    int exists;
    int editable;
    int position;
    // Differs from position only for the four name parts: first name and its furigana go from 2
    // and 3 to 4 and 5, last name and its furigana from 4 and 5 to 2 and 3. Each column must use
    // every number from 1 to 27 once, or two fields would claim the same place.
    int phoneticPosition;
    const char* property;
};

using Orq::Configuration::ConfigId;

// By type, with the configuration values that show the field and let the user edit it.
const FieldRow KFields[FieldData::KFieldTypeCount] = {
    {FieldData::DisplayNameField, QT_TRANSLATE_NOOP("QObject", "Display Name"), FieldData::NamesGroup,
        ConfigId::CardDisplayName, ConfigId::CardDisplayNameEditable, 1, 1, "displayName"},
    {FieldData::FirstNameField, QT_TRANSLATE_NOOP("QObject", "First Name"), FieldData::NamesGroup,
        ConfigId::CardFirstName, ConfigId::CardFirstNameEditable, 2, 4, "firstName"},
    {FieldData::LastNameField, QT_TRANSLATE_NOOP("QObject", "Last Name"), FieldData::NamesGroup, ConfigId::CardLastName,
        ConfigId::CardLastNameEditable, 4, 2, "lastName"},
    {FieldData::WorkPhoneField, QT_TRANSLATE_NOOP("QObject", "Work Phone"), FieldData::PhoneNumbersGroup,
        ConfigId::CardWorkPhone, ConfigId::CardWorkPhoneEditable, 10, 10, "workPhone"},
    {FieldData::ExtensionField, QT_TRANSLATE_NOOP("QObject", "Work Extension"), FieldData::PhoneNumbersGroup,
        ConfigId::CardExtension, ConfigId::CardExtensionEditable, 11, 11, "extensionNumber"},
    {FieldData::MobilePhoneField, QT_TRANSLATE_NOOP("QObject", "Mobile Phone"), FieldData::PhoneNumbersGroup,
        ConfigId::CardMobilePhone, ConfigId::CardMobilePhoneEditable, 12, 12, "mobilePhone"},
    {FieldData::PersonalPhoneField, QT_TRANSLATE_NOOP("QObject", "Personal Phone"), FieldData::PhoneNumbersGroup,
        ConfigId::CardPersonalPhone, ConfigId::CardPersonalPhoneEditable, 13, 13, "homePhone"},
    {FieldData::StreetField, QT_TRANSLATE_NOOP("QObject", "Street Address"), FieldData::StreetAddressGroup,
        ConfigId::CardStreet, ConfigId::CardStreetEditable, 15, 15, "street"},
    {FieldData::CityField, QT_TRANSLATE_NOOP("QObject", "City"), FieldData::StreetAddressGroup, ConfigId::CardCity,
        ConfigId::CardCityEditable, 16, 16, "city"},
    {FieldData::PostalCodeField, QT_TRANSLATE_NOOP("QObject", "Postal Code"), FieldData::StreetAddressGroup,
        ConfigId::CardPostalCode, ConfigId::CardPostalCodeEditable, 18, 18, "postalCode"},
    {FieldData::CountryField, QT_TRANSLATE_NOOP("QObject", "Country"), FieldData::StreetAddressGroup,
        ConfigId::CardCountry, ConfigId::CardCountryEditable, 19, 19, "country"},
    {FieldData::EmailField, QT_TRANSLATE_NOOP("QObject", "Email Address"), FieldData::EAddressGroup,
        ConfigId::CardEmail, ConfigId::CardEmailEditable, 20, 20, "email"},
    {FieldData::JidField, QT_TRANSLATE_NOOP("QObject", "IM Address"), FieldData::EAddressGroup, ConfigId::CardImAddress,
        ConfigId::CardImAddressEditable, 21, 21, "jid"},
    {FieldData::ConferencePhoneField, QT_TRANSLATE_NOOP("QObject", "Dial-in Number"), FieldData::ConferenceNumberGroup,
        ConfigId::CardDialInNumber, ConfigId::CardDialInNumberEditable, 23, 23, "conferenceNumber"},
    {FieldData::ConferenceIdField, QT_TRANSLATE_NOOP("QObject", "Conference ID"), FieldData::ConferenceNumberGroup,
        ConfigId::CardConferenceId, ConfigId::CardConferenceIdEditable, 24, 24, "conferencePin1"},
    {FieldData::ConferencePinField, QT_TRANSLATE_NOOP("QObject", "Security PIN"), FieldData::ConferenceNumberGroup,
        ConfigId::CardSecurityPin, ConfigId::CardSecurityPinEditable, 25, 25, "conferencePin2"},
    {FieldData::WebUrlField, QT_TRANSLATE_NOOP("QObject", "Web Address"), FieldData::WebAddressGroup,
        ConfigId::CardWebAddress, ConfigId::CardWebAddressEditable, 26, 26, "webAddress"},
    {FieldData::TitleField, QT_TRANSLATE_NOOP("QObject", "Title"), FieldData::CompanyGroup, ConfigId::CardTitle,
        ConfigId::CardTitleEditable, 6, 6, "title"},
    {FieldData::DepartmentField, QT_TRANSLATE_NOOP("QObject", "Department"), FieldData::CompanyGroup,
        ConfigId::CardDepartment, ConfigId::CardDepartmentEditable, 7, 7, "department"},
    {FieldData::HiraganaFirstNameField, QT_TRANSLATE_NOOP("QObject", "First Name (Furigana)"), FieldData::NamesGroup,
        ConfigId::CardFuriganaFirstName, ConfigId::CardFuriganaFirstNameEditable, 3, 5, "hiraganaFirstName"},
    {FieldData::HiraganaLastNameField, QT_TRANSLATE_NOOP("QObject", "Last Name (Furigana)"), FieldData::NamesGroup,
        ConfigId::CardFuriganaLastName, ConfigId::CardFuriganaLastNameEditable, 5, 3, "hiraganaLastName"},
    {FieldData::RegionField, QT_TRANSLATE_NOOP("QObject", "State"), FieldData::StreetAddressGroup, ConfigId::CardState,
        ConfigId::CardStateEditable, 17, 17, "region"},
    {FieldData::LocationField, QT_TRANSLATE_NOOP("QObject", "Location"), FieldData::CompanyGroup,
        ConfigId::CardLocation, ConfigId::CardLocationEditable, 9, 9, "location"},
    {FieldData::YahooIdField, QT_TRANSLATE_NOOP("QObject", "Yahoo ID"), FieldData::EAddressGroup, ConfigId::CardYahooId,
        ConfigId::CardYahooIdEditable, 22, 22, "yahooID"},
    {FieldData::PagerField, QT_TRANSLATE_NOOP("QObject", "Pager"), FieldData::PhoneNumbersGroup, ConfigId::CardPager,
        ConfigId::CardPagerEditable, 14, 14, "pager"},
    // The company's own user id is never edited on the card.
    {FieldData::VqUserIdField, QT_TRANSLATE_NOOP("QObject", "Morvessant ID"), FieldData::WebAddressGroup,
        ConfigId::CardCompanyUserId, -1, 27, 27, "vqUserID"},
    {FieldData::GroupIdField, QT_TRANSLATE_NOOP("QObject", "Group"), FieldData::CompanyGroup, ConfigId::CardGroup,
        ConfigId::CardGroupEditable, 8, 8, "groupID"},
};

// The one range check of the table: negative numbers and those from KFieldTypeCount up give null,
// which every caller has to handle.
const FieldRow* rowOf(int type)
{
    return type >= 0 && type < FieldData::KFieldTypeCount ? &KFields[type] : nullptr;
}

} // namespace

// Label and group are looked up with the parameter, not with m_Type: m_Name is declared first and
// so is initialized before m_Type has a value.
FieldData::FieldData(int type, bool editable)
    : m_Name(label(type))
    , m_Editable(editable)
    , m_Type(type)
    , m_Group(groupOf(type))
{
}

void FieldData::retranslate()
{
    // Only the label depends on the language; the type is kept, so it can be looked up afresh.
    m_Name = label(m_Type);
}

QString FieldData::label(int type)
{
    const FieldRow* row = rowOf(type);
    // The context must be the same "QObject" that the table's QT_TRANSLATE_NOOP entries use, or
    // the translation is not found and the source text comes back.
    return row ? QCoreApplication::translate("QObject", row->label) : QString();
}

int FieldData::groupOf(int type)
{
    const FieldRow* row = rowOf(type);
    // The fallback is also a real group, so a caller cannot tell a bad type from a name field by
    // this result.
    return row ? row->group : NamesGroup;
}

int FieldData::existenceItem(int type)
{
    const FieldRow* row = rowOf(type);
    return row ? row->exists : -1;
}

int FieldData::editabilityItem(int type)
{
    const FieldRow* row = rowOf(type);
    // Here -1 has two sources: a number outside the types, and VqUserIdField, whose row has no
    // editability value. Check for it before using the result as a configuration id.
    return row ? row->editable : -1;
}

int FieldData::position(int type, bool phonetic)
{
    const FieldRow* row = rowOf(type);
    // Real places start at 1, so 0 is distinct from them all. LastNameField, for example, gives 4
    // in the normal order and 2 in the phonetic one.
    return row ? (phonetic ? row->phoneticPosition : row->position) : 0;
}

QByteArray FieldData::contactProperty(int type)
{
    const FieldRow* row = rowOf(type);
    return row ? QByteArray(row->property) : QByteArray();
}

} // namespace Models
