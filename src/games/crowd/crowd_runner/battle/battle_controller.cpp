/*
 * Runs a battle from laying out both armies to saving the result. initialize fills the two grids;
 * prepareBattle walks the crowd's runners onto free tiles and then opens the Prepare state, in
 * which onFrame turns presses into drags. startBattle copies the army into allyFighter, and the
 * damage and death callbacks wear both sides down until one is empty and finishBattle closes the
 * level. allyCrowd and allyRecords_ are parallel lists that must change together, and the records
 * are what gets saved.
 */
#include "games/crowd/crowd_runner/battle/battle_controller.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/air_support.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/cards.h"
#include "games/crowd/crowd_runner/battle/lineup.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kCameraSeconds = 1.5f;
constexpr Vec3 kPrepareTilt{36.4f, 0, 0};
constexpr float kFightCameraSeconds = 0.75f;
constexpr Vec3 kFightTilt{45, 0, 0};
constexpr float kWalkSpeed = 16;
// Longer than the camera's 1.5 seconds, so the view has settled before the Prepare state opens.
constexpr float kPrepareSeconds = 2.1f;
constexpr float kRayLength = 500;
constexpr float kDragHeight = 1;
constexpr float kCelebrateDelay = 0.5f;
constexpr int kGemPrice = 10;
constexpr int kSupplyAfter = 2;
constexpr int kSupplyFromLevel = 5;
constexpr float kBillboardScale = 2;

CrowdController& crowd() {
    return *CrowdController::instance;
}

DataManager& data() {
    return *DataManager::instance;
}

std::string typeName(ChessType type) {
    return type == ChessType::Melee ? "MELEE" : "RANGER";
}

int normalLevel() {
    return GameResources::getLevel(LevelType::Normal);
}

/// The grade of the support fighter that the plane brings at a normal level.
int supportLevel(int level) {
    if (level < 30) return 1;
    if (level >= 60) return 5;
    // The division drops the remainder: level 30 gives 2, level 45 gives 3 and level 59 gives 4,
    // which joins up with the fixed 1 below and 5 above.
    return level / 10 - 1;
}

}  // namespace

void BattleController::initialize() {
    GameManager::onBattleStart.add(this, &BattleController::startBattle);
    keys::countShowSupply.set(keys::countShowSupply.get() + 1);
    if (supplyCoin) supplyCoin->deactivate();
    // Loaded before either side is spawned: spawnAllies reads its pieces, and spawnEnemies may
    // hand it to the line-up generator.
    chessManager = DataManager::loadChessInfo().value_or(ChessManager{});
    allyCrowd.clear();
    allyRecords_.clear();
    enemyCrowd.clear();
    spawnEnemies();
    spawnAllies();
    const int theme = keys::theme();
    // A theme beyond the end of the list leaves the tint as it is.
    if (Mesh && theme < std::ssize(listmat)) Mesh->tint = listmat[theme];
    if (backgroundMaterial && theme < std::ssize(listmat1)) backgroundMaterial->tint = listmat1[theme];
}

void BattleController::onDestroy() {
    // The event is static and outlives this battle, so a handler left on it would be called on a
    // destroyed object.
    GameManager::onBattleStart.remove(this);
}

AICharacter& BattleController::spawn(const Template& kind, Vec3 at, Quat turn) {
    Object& made = instantiate(kind, object(), {.position = at, .rotation = turn});
    AICharacter& fighter = *made.get<AICharacter>();
    if (const Ref<AllyRunner> runner = made.get<AllyRunner>()) {
        // A template that is also a runner is initialized here, the fighter before the runner.
        // addAlly initializes the fighter again, so its initialize has to bear a second call.
        fighter.initialize();
        runner->initialize();
    }
    return fighter;
}

void BattleController::spawnEnemies() {
    gridEnemy = gridManager->createGrid(*enemyAnchor, Vec3(0), true, false);
    const int level = normalLevel();
    std::vector<ChessStats> lineUp;
    // Levels count from 1 and the list from 0, so level 7 reads levels[6]. Level 0 or a level past
    // the end falls back to a loaded or generated line-up.
    if (levelData && level >= 1 && level <= std::ssize(levelData->levels)) {
        for (const Slots& slot : levelData->levels[level - 1].slots) {
            lineUp.push_back({slot.chessType, slot.level, slot.index});
        }
    } else {
        lineUp = loadOrGenerateLineUp(chessManager).chessPieces;
    }
    for (const ChessStats& piece : lineUp) {
        // A piece whose index lies outside the grid is skipped, so a line-up made for a larger
        // grid cannot read past the end.
        if (piece.index < 0 || piece.index >= std::ssize(gridEnemy)) continue;
        const Tiled& tile = *gridEnemy[piece.index];
        Object& made = instantiate(enemyContainer->getChess(piece.level, piece.type), object(),
                                   {.position = tile.object().position(), .rotation = maths::euler(0, 180, 0)});
        AICharacter& enemy = *made.get<AICharacter>();
        enemy.initialize();
        enemy.prepareBattle(*this);
        enemyCrowd.emplace_back(enemy);
    }
}

void BattleController::spawnAllies() {
    gridAlly = gridManager->createGrid(*allyAnchor, Vec3(0), false, false);
    for (const ChessStats& piece : chessManager.chessPieces) {
        // When two pieces claim one tile, the first keeps it. A skipped piece gets no record, so
        // the next save of the army leaves it out.
        if (piece.index < 0 || piece.index >= std::ssize(gridAlly) || gridAlly[piece.index]->character) continue;
        Tiled& tile = *gridAlly[piece.index];
        AICharacter& fighter =
            spawn(allyContainer->getChess(piece.level, piece.type), tile.object().position(), Quat(1, 0, 0, 0));
        addAlly(tile, fighter);
    }
}

void BattleController::addAlly(Tiled& tile, AICharacter& fighter) {
    // A fighter already in the army is not added twice; the call then only renews the merge
    // effects and the button animation.
    if (std::ranges::find(allyCrowd, Ref(fighter)) == allyCrowd.end()) {
        allyCrowd.emplace_back(fighter);
        allyRecords_.push_back({fighter.chessType, fighter.level, tile.index});
        fighter.initialize();
        fighter.prepareBattle(*this);
        tile.setCharacter(&fighter);
    }
    if (battlePanel) battlePanel->showButtonAnimation(!checkForMerge(true));
}

void BattleController::removeAlly(AICharacter& fighter) {
    const auto at = std::ranges::find(allyCrowd, Ref(fighter));
    if (at == allyCrowd.end()) return;
    // The record goes first, because its place is worked out from `at`, which erasing from
    // allyCrowd makes invalid.
    allyRecords_.erase(allyRecords_.begin() + (at - allyCrowd.begin()));
    allyCrowd.erase(at);
}

void BattleController::remember(AICharacter& fighter) {
    const auto at = std::ranges::find(allyCrowd, Ref(fighter));
    // Copies the fighter's present index, so this must be called after its new tile has taken it,
    // as drop() does. A fighter outside allyCrowd, such as the plane's, is ignored.
    if (at != allyCrowd.end()) allyRecords_[at - allyCrowd.begin()] = {fighter.chessType, fighter.level, fighter.index};
}

// Gives the first free tile in grid order, or null when the grid is full. Nothing is reserved, so
// a caller must fill the tile before asking for the next one.
Tiled* BattleController::getEmptySlot() const {
    for (const Ref<Tiled>& tile : gridAlly) {
        if (tile && !tile->character) return tile.get();
    }
    return nullptr;
}

void BattleController::prepareBattle() {
    // Has to come before walkRunners, which adds reserves to chessManager; a reload after it would
    // throw them away.
    chessManager = DataManager::loadChessInfo().value_or(ChessManager{});
    hasCallSupport = false;
    if (adsMixGroup) {
        const Ref<Camera> camera = CameraController::instance->mainCamera;
        for (Object* mark : adsMixGroup->childView()) {
            const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "BattleController", mark->position(), false,
                                                     Vec3(0), Ref<Object>(camera->object()), 2, false);
            if (board) board->object().setLocalScale(board->object().localScale() * kBillboardScale);
        }
    }
    if (MainMenu* menu = UiManager::instance->getScreen<MainMenu>(ScreenName::Menu); menu && menu->ShopPanel) {
        menu->ShopPanel->setBattle(this);
    }
    // onFrame accepts drags only in this game state, and then only once prepareWait has set the
    // Prepare battle state.
    GameManager::switchGameState(GameState::EndGame);
    CameraController& camera = *CameraController::instance;
    camera.moveTo(cameraPosition->position(), kCameraSeconds);
    camera.rotate(kPrepareTilt, kCameraSeconds);
    after(kCameraSeconds, [this] { offWall(); });
    for (const Ref<Tiled>& tile : gridAlly) tile->setVisible(true);
    walkRunners();
    run(prepareWait());
}

void BattleController::walkRunners() {
    // The loop runs over a copy, so a change to the crowd's own list on the way cannot upset the
    // iteration.
    const std::vector<Ref<AllyRunner>> runners = crowd().crowd;
    for (const Ref<AllyRunner>& runner : runners) {
        if (!runner) continue;
        runner->allyShooter->deactivate();
        AllyCharacter& fighter = *runner->fighter;
        Object& body = runner->object();
        // Read before the body gets its new parent and tile, so the walking time is measured from
        // where the runner really stood.
        const Vec3 from = body.position();
        Tiled* tile = getEmptySlot();
        const Vec3 to = tile ? tile->object().position() : allyAnchor->position();
        // A constant pace: 32 units take 2 seconds, so runners with a shorter way arrive sooner.
        const float seconds = glm::distance(from, to) / kWalkSpeed;
        body.setParent(object());
        tween::lookAt(body, to, seconds / 2);
        const Ref<Object> enemySide = enemyAnchor;
        runner->animatorHandle->setFloat("MoveAmount", 1);
        // The callback holds its own references and checks the walker, which may be gone by the
        // time the walk ends.
        const Ref<AllyCharacter> walker = fighter;
        if (tile) {
            addAlly(*tile, fighter);
        } else {
            // With the grid full, the runner joins the reserve as a level 1 piece, whatever its
            // own level. The body still walks to the anchor and is hidden on arrival.
            chessManager.reinforcement.push_back({fighter.chessType, 1, 0});
        }
        const bool reserve = tile == nullptr;
        tween::move(body, to, seconds)
            .ease(Ease::Linear)
            .onComplete({this, [walker, enemySide, reserve] {
                             if (!walker) return;
                             Object& me = walker->object();
                             const Vec3 at = me.position();
                             // The target takes the fighter's own height, so the body turns about
                             // the vertical axis without tilting.
                             me.lookAt({enemySide->position().x, at.y, enemySide->position().z});
                             walker->setMoveAmount(0);
                             if (reserve) me.setActive(false);
                         }});
    }
    // The runners now belong to the battle, so the crowd lets go of them.
    crowd().crowd.clear();
    crowd().displayAmount->deactivate();
}

Routine BattleController::prepareWait() {
    co_await seconds(kPrepareSeconds);
    GameManager::switchBattleState(BattleState::Prepare);
    AudioManager& audio = *AudioManager::instance;
    audio.stop();
    audio.playOneShot("Ready", 1, 0);
    audio.play("music_battle", true);
    UiManager& screens = *UiManager::instance;
    // The panel is assigned only here, after spawnAllies and walkRunners have already gone through
    // addAlly, which is why the helpers test it for null.
    battlePanel = Ref(*screens.getScreen<BattlePanel>(ScreenName::Battle));
    battlePanel->battleController = *this;
    screens.showScreen(ScreenName::Battle);
    battlePanel->healthBarAlly->initializeBar(false);
    battlePanel->healthBarEnemy->initializeBar(false);
    battlePanel->chessInfoController->updateInfoChess();
    refresh(chessManager);
    battlePanel->updateDisplay();
    const int level = normalLevel();
    // initialize adds one to the count each time, so after a reset to 0 the supply returns on the
    // third battle at the earliest, and only from level 6 on. It never shares a battle with the
    // plane, which needs more than one loss.
    if (supplyCoin && keys::countShowSupply.get() > kSupplyAfter && level > kSupplyFromLevel &&
        keys::countLose.get() <= 1) {
        supplyCoin->activate(*this);
        keys::countShowSupply.set(0);
    }
    // A win sets the count of losses to 0, so this means at least two losses since the last win or
    // the last visit of the plane.
    if (keys::countLose.get() > 1) reinforcementPatrol();
    // The lesson in dragging needs the panel, which earlier checks may have lacked, so the pairs
    // are looked for once more.
    checkForMerge(true);
}

void BattleController::refresh(const ChessManager& army) {
    if (!battlePanel) return;
    battlePanel->allyInventory->refresh();
    battlePanel->allyInventory->updateDisplay(army);
}

bool BattleController::underWay() const {
    // Preparing and the finished state count as under way too, not just the fight itself.
    return GameManager::battleState != BattleState::None;
}

void BattleController::offWall() {
    if (wall) wall->setActive(false);
}

bool BattleController::checkForMerge(bool turnOn) {
    bool found = false;
    // The effect is shown only below half the number of templates. With 20 templates, a pair at
    // level 9 lights up, while a pair at level 10 is still reported as found but stays dark.
    const int half = allyContainer ? static_cast<int>(allyContainer->container.size()) / 2 : 0;
    for (const Ref<AICharacter>& a : allyCrowd) {
        auto* ally = a ? dynamic_cast<AllyCharacter*>(a.get()) : nullptr;
        if (!ally) continue;
        bool paired = false;
        if (turnOn) {
            for (const Ref<AICharacter>& b : allyCrowd) {
                // Partners are compared by level and type. Each pair is met twice, once from
                // either side, so both fighters end up marked as paired.
                if (!b || b == a || b->level != a->level || b->chessType != a->chessType) continue;
                paired = true;
                found = true;
                if (a->level < half) {
                    ally->playMergeEffect(0);
                    if (auto* partner = dynamic_cast<AllyCharacter*>(b.get())) partner->playMergeEffect(0);
                }
                // The first pair ever seen starts the lesson in dragging, while a tile is free to take the drop: a drop
                // never combines two fighters, so the hand shows the way to the free tile, which ends the lesson.
                if (Tiled* free = getEmptySlot(); keys::firstTime.get() == 0 && battlePanel && free) {
                    keys::firstTime.set(1);
                    battlePanel->onTutorial(a->object().position(), free->object().position());
                    free->hover();
                }
            }
        }
        // With turnOn false nobody is paired, so this switches the effect off for the whole army
        // and the method returns false.
        if (!paired) ally->stopMergeEffect(0);
    }
    return found;
}

void BattleController::onFrame() {
    if (GameManager::gameState != GameState::EndGame || GameManager::battleState != BattleState::Prepare) return;
    // Returning here leaves a drag as it is: a fighter in hand stays there while the info or the
    // shop is open, and is dropped once they close if the press has ended.
    if (!battlePanel || battlePanel->isOpenChessInfo || UiManager::instance->isShop) return;
    if (Input::isHeld()) {
        drag();
    } else if (currentTileSelect) {
        drop();
    }
}

AICharacter* BattleController::dragged() const {
    // A chosen tile is not enough; isTouched is set only once its fighter has really been lifted.
    return currentTileSelect && isTouched ? currentTileSelect->character.get() : nullptr;
}

void BattleController::drag() {
    if (battlePanel->unlockCard->object().isActiveInTree()) {
        battlePanel->unlockCard->closePanel();
        return;
    }
    const Camera& camera = *CameraController::instance->mainCamera;
    const Ray ray = camera.screenPointToRay(Input::position());
    const LayerMask tiles{kTileLayer};
    // The tile is picked once and kept until release, so it stays the origin of the drag however
    // far the pointer moves.
    if (!currentTileSelect) {
        if (const auto hit = physics::raycast(ray, kRayLength, tiles)) {
            currentTileSelect = hit->object().get<Tiled>();
            // Only a tile of the player's own grid can be picked up.
            if (currentTileSelect && std::ranges::find(gridAlly, currentTileSelect) == gridAlly.end()) {
                currentTileSelect = {};
            }
        }
        if (!currentTileSelect) return;
    }
    // Clears the light left by the previous frame, so that of the player's tiles just the one
    // under the pointer is lit below.
    for (const Ref<Tiled>& tile : gridAlly) tile->stopHover();
    if (!currentTileSelect->character) {
        // An empty tile is let go at once, so a press that slides on to an occupied tile still
        // picks up the fighter there.
        currentTileSelect = {};
        isTouched = false;
        return;
    }
    AICharacter& fighter = *currentTileSelect->character;
    // exchange returns the old value, so the sound and the floating pose start on the first frame
    // of a drag and not on each one.
    if (!std::exchange(isTouched, true)) {
        AudioManager::instance->playOneShot("collect_chess", 1, 0);
        fighter.animatorHandle->setBool("IsFloating", true);
        floating_ = true;
    }
    // When the ray misses the tiles, the fighter stays at its last position instead of jumping.
    if (const auto hit = physics::raycast(ray, kRayLength, tiles)) {
        fighter.object().setPosition({hit->point.x, kDragHeight, hit->point.z});
        if (const Ref<Tiled> under = hit->object().get<Tiled>()) under->hover();
    }
}

void BattleController::drop() {
    Tiled& from = *currentTileSelect;
    if (AICharacter* fighter = from.character.get()) {
        if (std::exchange(floating_, false)) fighter->animatorHandle->setBool("IsFloating", false);
        const Vec3 at = fighter->object().position();
        // The ray falls from just above the fighter, so its own position decides the tile and not
        // the pointer. This lets startBattle end a drag without any input.
        const auto hit =
            physics::raycast({at + Vec3(0, kDragHeight, 0), {0, -1, 0}}, kRayLength, LayerMask{kTileLayer});
        const Ref<Tiled> onto = hit ? hit->object().get<Tiled>() : Ref<Tiled>{};
        const bool ours = onto && std::ranges::find(gridAlly, onto) != gridAlly.end();
        if (!ours) {
            from.resetCharacterPosition();
            from.hover();
        } else if (onto.get() != &from) {
            onto->stopHover();
            // The old tile is emptied only after the new one has accepted the fighter; on refusal
            // the fighter goes back and its record stays unchanged.
            if (onto->merge(*fighter, *this)) {
                from.removeCharacter();
                remember(*fighter);
                AudioManager::instance->playOneShot("drop_chess", 1, 0);
            } else {
                from.resetCharacterPosition();
            }
        } else {
            from.resetCharacterPosition();
        }
    }
    // Cleared whatever the outcome, or onFrame would drop the same tile again on the next frame.
    currentTileSelect = {};
    isTouched = false;
    for (const Ref<Tiled>& tile : gridAlly) tile->stopHover();
    // While the lesson lasts, the free tile stays lit.
    if (Tiled* free = getEmptySlot(); free && battlePanel->isShowTutorial) free->hover();
}

void BattleController::bringFighter(ChessType type, int level, bool arrivalEffect) {
    // Asked again although callers have checked already, because a reward arrives later and the
    // grid may have filled meanwhile.
    Tiled* tile = getEmptySlot();
    if (!tile || !allyContainer) return;
    AICharacter& fighter = spawn(allyContainer->getChess(level, type), tile->object().position(), Quat(1, 0, 0, 0));
    if (arrivalEffect) {
        if (auto* ally = dynamic_cast<AllyCharacter*>(&fighter)) ally->playMergeEffect(2);
    }
    addAlly(*tile, fighter);
    // Works on the tile's fighter, so it has to follow addAlly, which puts it there.
    tile->resetCharacterPosition();
    refreshButtons();
}

void BattleController::buyAlly(ChessType type, bool isGold) {
    // Checked before any payment, so a full grid costs nothing.
    if (!getEmptySlot()) return;
    const std::string reason = fmt::format("buy_{}_ally", typeName(type));
    if (isGold) {
        // The price is read before upgradePriceChess runs, so a raise applies to the next
        // purchase. The other way of paying has a fixed price, yet it moves this one on as well.
        const int price = data().getPriceChess(type);
        if (ShellSettings::money.get() < price) return;
        DataManager::addCoin(-price, 0, reason);
    } else {
        if (GameResources::getResource(ResourceType::Gold) < kGemPrice) return;
        DataManager::addGem(-kGemPrice, 0, reason);
    }
    data().upgradePriceChess(type, 1);
    AudioManager::instance->playOneShot("upgrade_chess", 1, 0);
    bringFighter(type, 1, true);
}

void BattleController::takeAllyFromReward(ChessType type) {
    // Spares the player an ad whose fighter would have no tile to stand on.
    if (!getEmptySlot()) return;
    GameHost::instance->showAdsGift("GetChess", GameResources::levelCommon(),
                                    {this, [this, type] { bringFighter(type, 1, false); }});
}

// The record is passed by value, so it stays valid after the erase even when the caller hands over
// an element of the reserve itself.
void BattleController::summonAlly(ChessStats record) {
    if (!getEmptySlot()) return;
    auto& reserve = chessManager.reinforcement;
    // Matches type and level but not index, so of several equal reserves the first is used up, and
    // just that one.
    const auto match = std::ranges::find_if(
        reserve, [&](const ChessStats& r) { return r.type == record.type && r.level == record.level; });
    if (match == reserve.end()) return;
    reserve.erase(match);
    AudioManager::instance->playOneShot("upgrade_chess", 1, 0);
    bringFighter(record.type, record.level, true);
}

void BattleController::refreshButtons() {
    if (battlePanel) battlePanel->updateDisplay();
}

void BattleController::callSupply() {
    if (battlePanel) battlePanel->openSupply();
    if (supplyCoin) supplyCoin->deactivate();
}

void BattleController::reinforcementPatrol() {
    // Tested before the losses are reset, so a visit that cannot take place now is still due at
    // the next battle.
    if (!getEmptySlot() || !specialContainer || !airSupport) return;
    keys::countLose.set(0);
    const int level = supportLevel(normalLevel());
    // This fighter skips addAlly and is prepared by hand below. Being outside allyCrowd, it is
    // neither saved with the army nor looked at for pairs.
    AICharacter& support =
        spawn(specialContainer->getChess(level, ChessType::Melee), airSupport->object().position(), Quat(1, 0, 0, 0));
    support.initialize();
    support.prepareBattle(*this);
    characterSupport = support;
    airSupport->patrol(support, *this);
}

void BattleController::callSupport() {
    // The offer shows the fighter's real level, which acceptSupport later overwrites.
    if (battlePanel && characterSupport) battlePanel->reinforcements->activate(*this, characterSupport->level);
}

void BattleController::acceptSupport() {
    Tiled* tile = getEmptySlot();
    // hasCallSupport lets the offer be accepted once per battle, so a second call cannot claim
    // another tile.
    if (!tile || !characterSupport || hasCallSupport) return;
    hasCallSupport = true;
    // No real piece has this level, so a record made from it would fail the test for levels above
    // 0 in saveInfoChess.
    characterSupport->level = -1;
    // The tile is taken before the plane sets off, so no other fighter is placed on it during the
    // flight.
    tile->setCharacter(characterSupport.get());
    airSupport->sendSupport(tile->object().position());
}

void BattleController::startBattle() {
    // Ignores a start event that comes before the preparation is ready or after the fight has
    // begun.
    if (GameManager::battleState != BattleState::Prepare) return;
    if (supplyCoin) supplyCoin->moveOut();
    // Comes before completeSupport, which stops the departure again and hides the plane if the
    // fighter has not landed yet.
    if (airSupport) airSupport->moveOut();
    CameraController& camera = *CameraController::instance;
    camera.moveTo(secondCameraPosition->position(), kFightCameraSeconds);
    camera.rotate(kFightTilt, kFightCameraSeconds);
    GameManager::switchBattleState(BattleState::Fight);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Fight", 1, 0);
    checkForMerge(false);
    gridManager->deactivateGrid();
    // onFrame stops handling input once the state is Fight, so a drag still in progress has to be
    // ended here.
    if (currentTileSelect) drop();

    // A separate list of those still standing: deaths shorten allyFighter, while allyCrowd keeps
    // the whole army.
    allyFighter.clear();
    for (const Ref<AICharacter>& ally : allyCrowd) {
        if (ally) allyFighter.push_back(ally);
    }
    // The plane's fighter is not in allyCrowd and joins only if the offer was accepted.
    if (hasCallSupport && characterSupport) {
        airSupport->completeSupport();
        allyFighter.push_back(characterSupport);
    }
    totalAllyHealth = totalEnemyHealth = 0;
    for (const Ref<AICharacter>& ally : allyFighter) {
        // Activated first, so the total takes the health as activate leaves it.
        ally->activate();
        totalAllyHealth += ally->stats.health;
    }
    for (const Ref<AICharacter>& enemy : enemyCrowd) {
        enemy->activate();
        totalEnemyHealth += enemy->stats.health;
    }
    currentAllyHealth = totalAllyHealth;
    currentEnemyHealth = totalEnemyHealth;
    // A side with nobody on it has lost already.
    if (enemyCrowd.empty()) {
        // The enemy is checked first, so a battle with nobody on either side counts as won.
        afterWin();
    } else if (allyFighter.empty()) {
        afterLoss();
    }
}

void BattleController::onAllyTakeDamage(DamageInfo info) {
    // The bar shows the health of the whole side: of 300 in total, a hit of 30 leaves 270 and a
    // fill of 0.9. The test of the total avoids a division by zero.
    currentAllyHealth -= info.damage;
    if (battlePanel && totalAllyHealth > 0)
        battlePanel->healthBarAlly->updateFillBar(currentAllyHealth / totalAllyHealth);
}

void BattleController::onEnemyTakeDamage(DamageInfo info) {
    currentEnemyHealth -= info.damage;
    if (battlePanel && totalEnemyHealth > 0) {
        battlePanel->healthBarEnemy->updateFillBar(currentEnemyHealth / totalEnemyHealth);
    }
}

void BattleController::onAllyDie(AICharacter& fighter) {
    // Taken only from allyFighter, so the fallen keep their records and return with the army in
    // the next battle.
    std::erase(allyFighter, Ref(fighter));
    refreshButtons();
    if (allyFighter.empty()) afterLoss();
}

void BattleController::removeEnemy(AICharacter& fighter) {
    // Removed before the test, so the death of the last enemy is what ends the battle.
    std::erase(enemyCrowd, Ref(fighter));
    if (enemyCrowd.empty()) afterWin();
}

void BattleController::faceAndCelebrate(const std::vector<Ref<AICharacter>>& side) {
    const Vec3 look = secondCameraPosition->position();
    for (const Ref<AICharacter>& fighter : side) {
        if (!fighter) continue;
        Object& body = fighter->object();
        // Looks towards the fight camera at the body's own height, so nobody leans back.
        body.lookAt({look.x, body.position().y, look.z});
        fighter->celebration();
    }
}

void BattleController::afterLoss() {
    finishBattle(false);
    faceAndCelebrate(enemyCrowd);
}

void BattleController::afterWin() {
    // Comes first because it destroys the plane's fighter and takes it out of allyFighter, which
    // the steps below go through.
    finishBattle(true);
    for (const Ref<AICharacter>& ally : allyFighter) {
        if (ally) ally->animatorHandle->setFloat("MoveAmount", 0);
    }
    after(kCelebrateDelay, [this] { faceAndCelebrate(allyFighter); });
}

void BattleController::finishBattle(bool isWin) {
    // Lets a battle end once: a second call finds the finish state, and nothing is saved or shown
    // if LevelLife declines the decision.
    if (GameManager::battleState == BattleState::finish || !LevelLife::instance->decide()) return;
    saveInfoChess();
    AudioManager& audio = *AudioManager::instance;
    audio.stopAudio();
    audio.playOneShot(isWin ? "WinBattle" : "LoseBattle", 1, 0);
    GameManager::switchBattleState(BattleState::finish);
    if (EndGame* end = UiManager::instance->showScreen<EndGame>(ScreenName::EndGame)) {
        end->displayResult(isWin, totalEnemyHealth > 0 ? static_cast<int>(currentEnemyHealth / totalEnemyHealth) : 0,
                           false);
    }
    // Removes the plane's fighter even if it was never accepted. Its position is read for the
    // effect before the object is destroyed, and the reference is cleared last.
    if (characterSupport) {
        if (respawnFx) {
            respawnFx->object().setPosition(characterSupport->object().position());
            respawnFx->play();
        }
        removeAlly(*characterSupport);
        std::erase(allyFighter, characterSupport);
        characterSupport->object().destroy();
        characterSupport = {};
    }
    const int level = normalLevel();
    if (isWin) {
        keys::countLose.set(0);
        keys::chessEnemyTemplate.set("");
        // The level is padded to three digits, so level 7 is logged as level_007_win.
        FirebaseHelper::logEvent(fmt::format("level_{:03}_win", level));
    } else {
        // This count brings the plane once it exceeds 1.
        keys::countLose.set(keys::countLose.get() + 1);
        if (keys::countShowTutorial.get() == 0) keys::countShowTutorial.set(1);
        FirebaseHelper::logEvent(fmt::format("level_{:03}_lose", level));
    }
}

void BattleController::saveInfoChess() {
    // Only the pieces are rebuilt, so the reserve and the highest levels are saved as they stand.
    // The records are used because a fighter may have died by now, while its record holds type,
    // level and tile.
    chessManager.chessPieces.clear();
    for (const ChessStats& record : allyRecords_) {
        if (record.level > 0) chessManager.chessPieces.push_back(record);
    }
    DataManager::saveChessInfo(chessManager);
}

void BattleController::checkUnlockChess(AICharacter& fighter) {
    const bool ranged = fighter.chessType == ChessType::Ranger;
    // A reference, so the assignment below changes chessManager itself, which reaches storage with
    // the next saveInfoChess, while the separate key is set at once.
    int& highest = ranged ? chessManager.highestRangerLevel : chessManager.highestMeleeLevel;
    // With a highest level of 3, another level 3 does nothing, while a level 4 raises the mark and
    // shows the unlock card.
    if (fighter.level <= highest) return;
    highest = fighter.level;
    (ranged ? keys::highestRangerLevel : keys::highestMeleeLevel).set(fighter.level);
    if (battlePanel) battlePanel->unlockNewChess(fighter);
}

}  // namespace funfair::crowd_runner::battle
