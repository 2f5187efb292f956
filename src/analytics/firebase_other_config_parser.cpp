/*
 * Lists which remote keys the game's menu takes and the setting each is stored under, and leaves
 * the copying to remote::copyToSettings. parseConfig runs it last, so an exception in an earlier
 * step means that none of these keys is copied.
 */
#include "analytics/firebase_other_config_parser.h"

#include "analytics/helper/remote_values.h"

namespace funfair {

void FirebaseOtherConfigParser::parseInGameConfig() {
    using enum remote::Copy::Kind;
    remote::copyToSettings({
        {Text, "cf_order_listgame_new", "GameSiblingIndex"},
        {Integer, "cf_time_show_ads", "time_delay_show_ads"},
        {Integer, "cf_id_game_most_player", "id_game_most_player"},
        {Integer, "cf_fist_game", "idFistGame"},
        {Integer, "cf_count_unlock", "countUnlock"},
        {Integer, "cf_thumnail", "idThumnail"},
        {Integer, "cf_show_game", "isShowGame"},
        {Integer, "cf_show_collab_in_bnt_play", "showCollabBannerInBntPlay"},
        {Integer, "cf_voice_sibling", "VoiceSiblingIndex"},
        {Integer, "cf_animal_sibling", "AnimalSiblingIndex"},
    });
}

}  // namespace funfair
