#include "Models/field_data.h"

#include <QCoreApplication>

namespace Models {

namespace {

struct FieldRow
{
    int type;
    const char* label;
    int group;
    int exists;
    int editable;
    int position;
    int phoneticPosition;
    const char* property;
};

// By type. The items are numbers of the client configuration.
const FieldRow KFields[FieldData::KFieldTypeCount] = {
    {FieldData::DisplayNameField, QT_TRANSLATE_NOOP("QObject", "Display Name"), FieldData::NamesGroup, 24, 51, 1, 1,
        "displayName"},
    {FieldData::FirstNameField, QT_TRANSLATE_NOOP("QObject", "First Name"), FieldData::NamesGroup, 25, 52, 2, 4,
        "firstName"},
    {FieldData::LastNameField, QT_TRANSLATE_NOOP("QObject", "Last Name"), FieldData::NamesGroup, 26, 53, 4, 2,
        "lastName"},
    {FieldData::WorkPhoneField, QT_TRANSLATE_NOOP("QObject", "Work Phone"), FieldData::PhoneNumbersGroup, 28, 55, 10,
        10, "workPhone"},
    {FieldData::ExtensionField, QT_TRANSLATE_NOOP("QObject", "Work Extension"), FieldData::PhoneNumbersGroup, 30, 57,
        11, 11, "extensionNumber"},
    {FieldData::MobilePhoneField, QT_TRANSLATE_NOOP("QObject", "Mobile Phone"), FieldData::PhoneNumbersGroup, 27, 54,
        12, 12, "mobilePhone"},
    {FieldData::PersonalPhoneField, QT_TRANSLATE_NOOP("QObject", "Personal Phone"), FieldData::PhoneNumbersGroup, 29,
        56, 13, 13, "homePhone"},
    {FieldData::StreetField, QT_TRANSLATE_NOOP("QObject", "Street Address"), FieldData::StreetAddressGroup, 31, 58, 15,
        15, "street"},
    {FieldData::CityField, QT_TRANSLATE_NOOP("QObject", "City"), FieldData::StreetAddressGroup, 32, 59, 16, 16, "city"},
    {FieldData::PostalCodeField, QT_TRANSLATE_NOOP("QObject", "Postal Code"), FieldData::StreetAddressGroup, 33, 60, 18,
        18, "postalCode"},
    {FieldData::CountryField, QT_TRANSLATE_NOOP("QObject", "Country"), FieldData::StreetAddressGroup, 34, 61, 19, 19,
        "country"},
    {FieldData::EmailField, QT_TRANSLATE_NOOP("QObject", "Email Address"), FieldData::EAddressGroup, 36, 63, 20, 20,
        "email"},
    {FieldData::JidField, QT_TRANSLATE_NOOP("QObject", "IM Address"), FieldData::EAddressGroup, 35, 62, 21, 21, "jid"},
    {FieldData::ConferencePhoneField, QT_TRANSLATE_NOOP("QObject", "Dial-in Number"), FieldData::ConferenceNumberGroup,
        37, 64, 23, 23, "conferenceNumber"},
    {FieldData::ConferenceIdField, QT_TRANSLATE_NOOP("QObject", "Conference ID"), FieldData::ConferenceNumberGroup, 38,
        65, 24, 24, "conferencePin1"},
    {FieldData::ConferencePinField, QT_TRANSLATE_NOOP("QObject", "Security PIN"), FieldData::ConferenceNumberGroup, 39,
        66, 25, 25, "conferencePin2"},
    {FieldData::WebUrlField, QT_TRANSLATE_NOOP("QObject", "Web Address"), FieldData::WebAddressGroup, 40, 67, 26, 26,
        "webAddress"},
    {FieldData::TitleField, QT_TRANSLATE_NOOP("QObject", "Title"), FieldData::CompanyGroup, 41, 69, 6, 6, "title"},
    {FieldData::DepartmentField, QT_TRANSLATE_NOOP("QObject", "Department"), FieldData::CompanyGroup, 42, 70, 7, 7,
        "department"},
    {FieldData::HiraganaFirstNameField, QT_TRANSLATE_NOOP("QObject", "First Name (Furigana)"), FieldData::NamesGroup,
        43, 71, 3, 5, "hiraganaFirstName"},
    {FieldData::HiraganaLastNameField, QT_TRANSLATE_NOOP("QObject", "Last Name (Furigana)"), FieldData::NamesGroup, 44,
        72, 5, 3, "hiraganaLastName"},
    {FieldData::RegionField, QT_TRANSLATE_NOOP("QObject", "State"), FieldData::StreetAddressGroup, 45, 73, 17, 17,
        "region"},
    {FieldData::LocationField, QT_TRANSLATE_NOOP("QObject", "Location"), FieldData::CompanyGroup, 46, 74, 9, 9,
        "location"},
    {FieldData::YahooIdField, QT_TRANSLATE_NOOP("QObject", "Yahoo ID"), FieldData::EAddressGroup, 47, 75, 22, 22,
        "yahooID"},
    {FieldData::PagerField, QT_TRANSLATE_NOOP("QObject", "Pager"), FieldData::PhoneNumbersGroup, 48, 76, 14, 14,
        "pager"},
    // The company's own user id is never edited on the card.
    {FieldData::VqUserIdField, QT_TRANSLATE_NOOP("QObject", "Morvessant ID"), FieldData::WebAddressGroup, 49, -1, 27,
        27, "vqUserID"},
    {FieldData::GroupIdField, QT_TRANSLATE_NOOP("QObject", "Group"), FieldData::CompanyGroup, 50, 78, 8, 8, "groupID"},
};

const FieldRow* rowOf(int type)
{
    return type >= 0 && type < FieldData::KFieldTypeCount ? &KFields[type] : nullptr;
}

} // namespace

FieldData::FieldData(int type, bool editable)
    : m_Name(label(type))
    , m_Editable(editable)
    , m_Type(type)
    , m_Group(groupOf(type))
{
}

void FieldData::retranslate()
{
    m_Name = label(m_Type);
}

QString FieldData::label(int type)
{
    const FieldRow* row = rowOf(type);
    return row ? QCoreApplication::translate("QObject", row->label) : QString();
}

int FieldData::groupOf(int type)
{
    const FieldRow* row = rowOf(type);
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
    return row ? row->editable : -1;
}

int FieldData::position(int type, bool phonetic)
{
    const FieldRow* row = rowOf(type);
    return row ? (phonetic ? row->phoneticPosition : row->position) : 0;
}

QByteArray FieldData::contactProperty(int type)
{
    const FieldRow* row = rowOf(type);
    return row ? QByteArray(row->property) : QByteArray();
}

} // namespace Models
