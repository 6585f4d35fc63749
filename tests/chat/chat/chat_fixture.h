/*
 * Supplies chat tests with a message model that runs on real chat, transfer and contact objects
 * but needs no session or window. Messages are made as plain data by a free function, while the
 * struct builds the models, keeps them together and takes them down in a fixed order. Transfers
 * can be added only to a conversation that was built with them.
 */
#pragma once

// A conversation as the chat pane sees it, built from the simulated service's chat and transfer
// models and a contact store with two people.

#include "Models/Chat/message_model.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/FTAdapter.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Models/SmileysPtr.h>

#include <QDateTime>
#include <QPointer>

#include <memory>

namespace ChatFixture {

const QString KAnn = QStringLiteral("ann@demo.example");
const QString KBen = QStringLiteral("ben@demo.example");

// One moment fills both time fields, so local and UTC time always agree.
inline Orq::Data::Message::Data message(
    const QString& sender, const QString& text, const QDateTime& time, int direction = Orq::Data::Message::Incoming)
{
    Orq::Data::Message::Data data;
    data.sender = sender;
    data.text = text;
    data.direction = direction;
    data.localTime = time;
    data.utcTime = time.toUTC();
    return data;
}

struct Conversation
{
    explicit Conversation(bool withTransfers = true)
    {
        contacts.reset(new Orq::Contacts::Contacts);
        Orq::Contacts::ContactInfo ann;
        ann.displayName = QStringLiteral("Ann Archer");
        ann.imAddress = KAnn;
        annContact = contacts->addContact(ann, nullptr);
        Orq::Contacts::ContactInfo ben;
        ben.displayName = QStringLiteral("Ben Baker");
        ben.imAddress = KBen;
        benContact = contacts->addContact(ben, nullptr);
        chat = new Orq::Models::ChatModel;
        if (withTransfers)
            transfers.reset(new Orq::Models::FTModel);
        smileys = new Orq::Models::SmileysPtr;
        model.reset(new Models::Chat::MessageModel(chat, transfers.get(),
            Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(contacts.get()), true,
            ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(smileys)));
    }
    // The message model was built on the chat, so it goes first. The chat is held by a guarded
    // pointer: if it is already gone, the delete does nothing. The other members follow in reverse
    // order of declaration, transfers before contacts.
    ~Conversation()
    {
        model.reset();
        delete chat.data();
    }

    // Needs a conversation built with transfers, as the pointer is null otherwise. Ids count up
    // from "1", so no two transfers of a conversation share one.
    Orq::Data::FTAdapter* addTransfer(int direction, const QDateTime& time, int state = Orq::Data::FTAdapter::Completed)
    {
        auto* ft = new Orq::Data::FTAdapter(
            QString::number(++lastTransferId), QStringLiteral("notes.txt"), 1200, direction, KAnn);
        ft->setTime(time);
        ft->setState(state);
        transfers->addTransfer(ft);
        return ft;
    }

    std::unique_ptr<Orq::Contacts::Contacts> contacts;
    Orq::Contacts::IContact* annContact = nullptr;
    Orq::Contacts::IContact* benContact = nullptr;
    QPointer<Orq::Models::ChatModel> chat;
    std::unique_ptr<Orq::Models::FTModel> transfers;
    Orq::Models::SmileysPtr* smileys = nullptr;
    std::unique_ptr<Models::Chat::MessageModel> model;
    int lastTransferId = 0;
};

} // namespace ChatFixture
