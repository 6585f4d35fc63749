#pragma once

#include "Models/error_info_model.h"

namespace Models {

// The banners of the conference-room window: only the four service outages, worded for a room
// where nobody can fix a password or a directory setting.
class ConfRoomErrorInfoModel : public ErrorInfoModel
{
public:
    ConfRoomErrorInfoModel(Orq::Sessions::SessionManagerBase* session, bool combineSipAndXmpp, QObject* parent);

    void addData(const Data& entry) override;
    void setDataTexts(Data& entry) override;
};

} // namespace Models
