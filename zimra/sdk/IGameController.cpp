#include "zimra/sdk/IGameController.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void IGameController::CompleteLevel(bool success, int currencyCollected) {
    OnCompleteLevel(success, currencyCollected);
    // The level's record is stored by now; put it on disk.
    ZimraSDK* root = ZimraSDK::RecordedInstance();
    DBManager* db = root ? root->GetManager<DBManager>() : nullptr;
    if (db && db->IsInitialized()) db->CommitDB();
}

} // namespace Zimra::Tech
