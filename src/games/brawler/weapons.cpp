/*
 * Makes guns from templates named after their mode, hands them to the player or an enemy, and
 * fires them. A holder's equipWeapon instantiates the template, sets the gun's owner and shot
 * layer, and gives the gun and its fire rate to the character that attacks with it. Gun then takes
 * projectiles from CreateController and stamps them with its own layer and damage, while Aka casts
 * a ray instead. A timed gun ends by loading the stored weapon again through WeaponPlayer.
 */
#include "games/brawler/weapons.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/brawler/bosses.h"
#include "games/brawler/data.h"
#include "games/brawler/enemies.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/layers.h"
#include "games/brawler/player.h"
#include "games/brawler/pooling.h"
#include "games/brawler/projectiles.h"

namespace funfair::brawler {
namespace {

// Indexed by the value of GunMode, so the order must follow the enum: Sniper has value 3 and finds
// the fourth name. The assertion below checks the number of names, not their order.
constexpr std::string_view kNames[] = {"Pistol",   "Aka",          "Aka47",     "Sniper",   "Gattling", "Shotgun",
                                       "AG_043",   "Bennelli",     "Circle",    "GunKnife", "Laze",     "Poison",
                                       "Shotgun2", "PoisonPlayer", "Rectangle", "Shorty",   "ChickLow"};
static_assert(std::size(kNames) == static_cast<std::size_t>(GunMode::Count));

// The position here is the shop index, which differs from the GunMode value: index 2 is Sniper,
// whose enum value is 3. Reordering entries changes what an already stored index equips. Aka47,
// Shotgun, Poison and Shotgun2 are not in the list and cannot be reached by index.
constexpr GunMode kShop[] = {GunMode::Pistol,  GunMode::Aka,          GunMode::Sniper,    GunMode::Gattling,
                             GunMode::AG_043,  GunMode::Bennelli,     GunMode::Circle,    GunMode::GunKnife,
                             GunMode::Laze,    GunMode::PoisonPlayer, GunMode::Rectangle, GunMode::Shorty,
                             GunMode::ChickLow};
/// What an equipped index that names no gun falls back on.
constexpr int kFallbackIndex = 2;

}  // namespace

// Expects a real gun: Count lies one past the last name, and no range check is made.
std::string_view nameOf(GunMode mode) {
    return kNames[static_cast<int>(mode)];
}

std::string weaponPath(GunMode mode) {
    return "brawler/Weapon/" + std::string(nameOf(mode));
}

std::optional<GunMode> modeOfShopIndex(int index) {
    if (index < 0 || index >= std::ssize(kShop)) return std::nullopt;
    return kShop[index];
}

// The volley size is the smaller of the two lists, and an empty entry in `rot` is skipped. With
// five spawn points and three entries in `rot`, three bullets fly and all get the target; with two
// entries none does.
void Gun::shot(std::vector<Ref<Object>> rot, Ref<Object> target) {
    const Ref<CreateController> factory = CreateController::instance.get();
    if (!factory || !bulletPrefab) return;
    const int count = std::min(std::ssize(projectileSpawn), std::ssize(rot));
    const bool converges = count >= 3 && target;
    const float bonus = DataUpgradeItemMenu::getValueUpgradeDamage();
    for (int i = 0; i < count; ++i) {
        if (!rot[i]) continue;
        const Ref<BulletController> bullet =
            factory->createBullet(bulletPrefab, *rot[i], converges ? target : Ref<Object>());
        if (!bullet) continue;
        bullet->object().setLayerOfTree(shotLayer);
        // The stored upgrade is added at the moment of firing, so a purchase counts from the next
        // volley without re-equipping. Damage 1 with a bonus of 0.5 gives 1.5, and a negative sum
        // is held at 0.
        bullet->damage = std::max(0.0f, damage + bonus);
        bullet->speed = speedBullet;
    }
    playShotEffects();
}

void Gun::shotAddForce() {
    const Ref<CreateController> factory = CreateController::instance.get();
    const Ref<GameManager> game = GameManager::instance.get();
    if (!factory || !bulletAddForcePrefab || projectileSpawn.empty() || !projectileSpawn[0] || !game ||
        !game->playerCharacter)
        return;
    const Ref<BulletAddForce> bomb = factory->createBulletAddForce(bulletAddForcePrefab, *projectileSpawn[0]);
    if (!bomb) return;
    bomb->object().setLayerOfTree(shotLayer);
    bomb->damage = damage;
    // One push, twice the distance times the way to the player with 15 upward: the flask drops near the boss when the
    // player is close and flies past one far off; the flask's weight makes it land on a player at the flame's reach.
    constexpr float kLift = 15;
    const Vec3 from = object().position();
    const Vec3 to = game->playerCharacter->object().position();
    // The distance enters twice, through the push and through the direction, so the sideways force
    // grows with its square. On level ground a player 5 away gives a push of 10 and a force of 50
    // sideways and 150 up; at 10 away it is 200 and 300.
    const float push = 2 * glm::distance(from, to);
    if (bomb->rb) bomb->rb->addForce(push * Vec3(to.x - from.x, kLift, to.z - from.z));
    playShotEffects();
}

void Gun::playShotEffects() {
    for (const Ref<ParticleSystem>& flash : muzzleflash) {
        if (flash) flash->play();
    }
    if (const Ref<AudioManager> sound = AudioManager::instance.get()) sound->playClip(shotSound);
}

void Gun::stopMuzzle() {
    for (const Ref<ParticleSystem>& flash : muzzleflash) {
        if (flash) flash->stop();
    }
}

// Meant to be called on each frame of an attack, since every call redraws the beam and moves the
// damage timer by one frame. `rot` is not used: the beam starts at the first muzzle flash but
// points along the flattened way from owner to target.
void Aka::shot(std::vector<Ref<Object>>, Ref<Object> target) {
    if (muzzleflash.empty() || !muzzleflash[0] || !target || !playerInit) return;
    const Vec3 origin = muzzleflash[0]->object().position();
    const Vec3 way = maths::normalised(maths::flat(target->position() - playerInit->position()));
    lineRenderer->object().setActive(true);
    const std::optional<RayHit> hit = physics::raycast({origin, way}, laserRange, aimFilter());
    const Vec3 end = hit ? hit->point : origin + way * laserRange;
    lineRenderer->points = {origin, end};
    // Something without a HealthController still ends the beam but takes no damage.
    const Ref<HealthController> receiver = hit ? hit->object().get<HealthController>() : Ref<HealthController>();
    // With the default 0.05 and frames of 0.02 seconds, the timer goes 0.05, 0.03, 0.01, -0.01 and
    // the fourth call hurts. It also runs down while the beam touches nothing that has health, so
    // the next such contact may hurt at once.
    if (receiver && currentFireTakeDamage <= 0) {
        currentFireTakeDamage = fireTakeDamage;
        receiver->takeHit(damage, *hit->collider);
        if (const Ref<CreateController> factory = CreateController::instance.get()) factory->createBlood(hit->point);
    } else {
        currentFireTakeDamage -= Time::delta();
    }
    // The clip starts only when the source is idle; otherwise it would restart on each call.
    if (const Ref<AudioManager> sound = AudioManager::instance.get(); sound && !sound->sfxSource->isPlaying()) {
        sound->playClip(shotSound);
    }
}

// The timer keeps running down between attacks, so a pause counts towards the next hit.
void Aka::cancelAttack() {
    if (lineRenderer) lineRenderer->object().setActive(false);
    currentFireTakeDamage -= Time::delta();
}

// Stopping the earlier countdown gives a repeated call the full time again and keeps an old one
// from taking the gun away early.
void GunItems::startCountDown() {
    countDown_.stop();
    countDown_ = run(countDown());
}

Routine GunItems::countDown() {
    co_await seconds(timeAlive);
    if (!weaponController) weaponController = scenes::find<WeaponPlayer>();
    if (!weaponController) co_return;
    // The index is read after the wait, so a weapon chosen in the meantime is the one that comes
    // back. Loading it can destroy the gun this routine belongs to, which is why it is the last
    // step.
    const int index = Utils::getIndexWeapon();
    weaponController->loadGun(index, index != 0);
}

void WeaponPlayer::loadGun(int index, bool isLoadItems) {
    std::optional<GunMode> mode = modeOfShopIndex(index);
    if (!mode) {
        Log::warning("Index weapon null");
        mode = modeOfShopIndex(kFallbackIndex);
    }
    equipWeapon(*mode, isLoadItems);
}

// The old guns go first, because both they and the new ones hang on the same anchors. A pick-up,
// or a stored index other than 0, puts one gun on anchor 0; otherwise anchors 1 and 2 each get
// one.
void WeaponPlayer::equipWeapon(GunMode mode, bool isItem) {
    destroyCurrentGun();
    const std::string path = weaponPath(mode);
    const auto make = [&](int anchor) -> Ref<Gun> {
        Object& made = instantiate(path, gun[anchor]);
        made.setLocalPosition(Vec3(0));
        made.setLocalRotation(Quat());
        return made.get<Gun>();
    };
    if (isItem || Utils::getIndexWeapon() != 0) {
        primaryGun = make(0);
    } else {
        make(1);
        // Of the pair, only the gun on anchor 2 becomes primaryGun and receives the owner and shot
        // layer below.
        primaryGun = make(2);
    }
    if (!primaryGun) return;
    primaryGun->playerInit = object();
    primaryGun->shotLayer = kPlayerShotLayer;
    if (player) {
        player->currentGun = primaryGun;
        player->timeDelayAttack = primaryGun->fireRate;
    }
}

// Walks the anchors instead of relying on primaryGun alone, since that reference covers just one
// gun of a pair. The check on isDoomed keeps a gun already destroyed through its anchor from being
// destroyed twice.
void WeaponPlayer::destroyCurrentGun() {
    if (!primaryGun) return;
    for (const Ref<Object>& anchor : gun) {
        if (anchor && anchor->childCount() > 0) {
            Object& held = anchor->child(0);
            // Out of the way at once, so that the next gun is the first child.
            held.setActive(false);
            held.setParent(object());
            held.destroy();
        }
    }
    if (!primaryGun->object().isDoomed()) primaryGun->object().destroy();
    primaryGun = {};
}

// Without an anchor the gun hangs on the enemy itself. The owner receives the gun before
// playerInit and shotLayer are set, so setCurrentGun must not fire it.
void WeaponEnemy::equipWeapon(GunMode mode) {
    if (primaryGun) primaryGun->object().destroy();
    Object& made = instantiate(weaponPath(mode), gun ? gun : Ref<Object>(object()));
    made.setLocalPosition(Vec3(0));
    made.setLocalRotation(Quat());
    primaryGun = made.get<Gun>();
    setCurrentGun();
    if (primaryGun) {
        primaryGun->playerInit = object();
        primaryGun->shotLayer = kEnemyShotLayer;
    }
}

void WeaponNova::setCurrentGun() {
    const Ref<Boss> owner = object().get<Boss>();
    if (!owner || !primaryGun) return;
    owner->currentGun = primaryGun;
    owner->timeDelayAttack = primaryGun->fireRate;
}

// Unlike the two other overrides, this hands over an empty gun too, so the owner does not keep a
// reference to a former one; its attack delay then stays as it was.
void WeaponShooter::setCurrentGun() {
    const Ref<EnemyShooterController> owner = object().get<EnemyShooterController>();
    if (!owner) return;
    owner->currentGun = primaryGun;
    if (primaryGun) owner->timeDelayAttack = primaryGun->fireRate;
}

void WeaponNovaEnemy::setCurrentGun() {
    const Ref<EnemyNova> owner = object().get<EnemyNova>();
    if (!owner || !primaryGun) return;
    owner->currentGun = primaryGun;
    owner->timeDelayAttack = primaryGun->fireRate;
}

}  // namespace funfair::brawler
