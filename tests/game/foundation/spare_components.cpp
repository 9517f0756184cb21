// No scene uses these at present. Including them here keeps them compiling.
#include "game/foundation/library/cloud_manager_text_values.h"
#include "game/online/ads/qv_google_ads_example.h"
#include "game/player/accessories/trigger_collisions.h"
#include "game/screens/free_rewards/free_reward.h"
#include "game/ui/boxes/qv_dialog_box.h"
#include "game/world/environment/bmx_resource_manager.h"
