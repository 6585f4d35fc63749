#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Models {

// One field of the contact card: its kind, its label and whether the user may change it.
class FieldData
{
    Q_GADGET
public:
    enum FieldGroup {
        NamesGroup = 0,
        CompanyGroup = 1,
        PhoneNumbersGroup = 2,
        StreetAddressGroup = 3,
        EAddressGroup = 4,
        ConferenceNumberGroup = 5,
        WebAddressGroup = 6
    };
    Q_ENUM(FieldGroup)

    enum FieldType {
        DisplayNameField = 0,
        FirstNameField = 1,
        LastNameField = 2,
        WorkPhoneField = 3,
        ExtensionField = 4,
        MobilePhoneField = 5,
        PersonalPhoneField = 6,
        StreetField = 7,
        CityField = 8,
        PostalCodeField = 9,
        CountryField = 10,
        EmailField = 11,
        JidField = 12,
        ConferencePhoneField = 13,
        ConferenceIdField = 14,
        ConferencePinField = 15,
        WebUrlField = 16,
        TitleField = 17,
        DepartmentField = 18,
        HiraganaFirstNameField = 19,
        HiraganaLastNameField = 20,
        RegionField = 21,
        LocationField = 22,
        YahooIdField = 23,
        PagerField = 24,
        VqUserIdField = 25,
        GroupIdField = 26
    };
    Q_ENUM(FieldType)
    static const int KFieldTypeCount = 27;

    FieldData(int type, bool editable);

    QString getName() const { return m_Name; }
    bool isEditable() const { return m_Editable; }
    int getType() const { return m_Type; }
    int getGroup() const { return m_Group; }
    // Reads the label again in the current language.
    void retranslate();

    // The translated label of a type; empty outside the types.
    static QString label(int type);
    // The group of a type; NamesGroup outside the types.
    static int groupOf(int type);
    // The configuration items that make a field of the type exist and editable; -1 for none.
    static int existenceItem(int type);
    static int editabilityItem(int type);
    // Where the type stands on the card, from 1; the second order puts last names first, for
    // phonetic names. 0 outside the types.
    static int position(int type, bool phonetic);
    // The contact's property (Orq::Contacts::IContact) that the field shows and edits.
    static QByteArray contactProperty(int type);

private:
    QString m_Name;
    bool m_Editable;
    int m_Type;
    int m_Group;
};

} // namespace Models
