/*
 * Filters a contact model by a typed text, matched against names, addresses and phone numbers.
 * setFilterText() keeps the trimmed text and attaches the source only while there is a text, so an
 * empty search shows nothing and costs no filtering; filterAcceptsRow() then tests a row against
 * the text and, for a valid number, its digits.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Utils/PhoneNumberParser.h>

#include "Utils/numberdigits.h"

namespace Orq {
namespace Models {

SearchFilter::SearchFilter(QAbstractItemModel* source, bool dynamic, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Source(source)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(dynamic);
}

void SearchFilter::setFilterText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_Text)
        return;
    m_Text = trimmed;
    // Stays empty when the text is no valid phone number, which turns the digit comparison off.
    m_NumberDigits
        = Utils::PhoneNumberParser::isValidPhoneNumber(trimmed) ? Utils::numberDigits(trimmed, false) : QString();
    QAbstractItemModel* source = m_Text.isEmpty() ? nullptr : m_Source.data();
    // Setting a source filters anew by itself; from "an" to "ann" the source stays and the filter
    // must be run again.
    if (source != sourceModel())
        setSourceModel(source);
    else
        invalidateFilter();
    emit filterTextChanged();
}

bool SearchFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_Text.isEmpty())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const Qt::CaseSensitivity cs = filterCaseSensitivity();
    if (auto* contact = qobject_cast<Contacts::IContact*>(index.data(ContactRole).value<QObject*>())) {
        return contact->displayName().contains(m_Text, cs) || contact->firstName().contains(m_Text, cs)
            || contact->lastName().contains(m_Text, cs) || contact->imAddress().contains(m_Text, cs)
            || contact->phoneNumber().contains(m_Text, cs)
            || (!m_NumberDigits.isEmpty()
                && Utils::numberDigits(contact->phoneNumber(), false).contains(m_NumberDigits));
    }
    // Rows without a contact object (e.g. a foreign result list) match on their texts.
    for (int role : {DisplayNameRole, ImAddressRole, PhoneNumberRole}) {
        if (index.data(role).toString().contains(m_Text, cs))
            return true;
    }
    // Both sides go through numberDigits() with the same flag, so they are compared in the same
    // form.
    if (!m_NumberDigits.isEmpty())
        return Utils::numberDigits(index.data(PhoneNumberRole).toString(), false).contains(m_NumberDigits);
    return false;
}

} // namespace Models
} // namespace Orq
