// Every field a scene sets on a built game component, by component type: a scene file naming them all
// loads, and each field then holds the value the file gave it.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "game/presentation/audio/sound.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Values other than every class default, so that a field left unset shows.
constexpr const char* kTrue = "true";
// Every constant in this group is JSON text, not a C++ value. It is parsed twice: sceneFor puts
// the parsed value into the scene file, and the test parses the same text again as the value that
// holds compares with. Changing one constant therefore changes the file and the expectation
// together.
constexpr const char* kInt = "7";
// 2.75 is 2 + 1/2 + 1/4, which a float holds exactly, so the trip through the scene file and back
// brings no rounding of its own.
constexpr const char* kFloat = "2.75";
// The inner quotes belong to the JSON. Without them json::parse would meet a bare word and throw;
// with them the field is expected to hold the five letters between them and no quotes.
constexpr const char* kText = "\"Words\"";
// The LayerMask case in holds does not read this value: it builds its mask from the same two layer
// names written out there. Change the names here and that case has to change with them.
constexpr const char* kLayers = "[\"Enemies\", \"Ground\"]";
// The path leads from the root object "Props" to its child "Thing", both written by sceneFor.
// holds compares just the part after the last slash with the name of the object found.
constexpr const char* kObject = R"({"ref": "Props/Thing"})";
// Two different targets, so that order counts as well as number: element 0 has to be "Thing" and
// element 1 "Other". A loader that filled both slots with the same object would fail on element 1.
constexpr const char* kObjects = R"([{"ref": "Props/Thing"}, {"ref": "Props/Other"}])";
// The path stands for templates/Test/Thing.json, which the fixture writes; the folder and the
// ending are left off. holds compares the path that the loaded reference keeps with this text.
constexpr const char* kTemplate = R"({"template": "Test/Thing"})";
// The same template twice is enough here: the list must have two elements, and the path of each
// one is compared with its entry.
constexpr const char* kTemplates = R"([{"template": "Test/Thing"}, {"template": "Test/Thing"}])";
// An asset path leaves off the resources folder and the .json ending: "Sprites/square" is
// resources/Sprites/square.json. The fixture's constructor writes a small file for each asset path
// used in the table, so a value with a new path needs a new file there too.
constexpr const char* kSprite = R"({"asset": "Sprites/square"})";
constexpr const char* kMaterial = R"({"asset": "Materials/flash"})";
constexpr const char* kClip = R"({"asset": "Audio/beep"})";
// For a list of assets the count is what holds compares: two entries in the file, two elements in
// the field. The elements themselves come to the asset branch without a default to set them
// against.
constexpr const char* kClips = R"([{"asset": "Audio/beep"}, {"asset": "Audio/beep"}])";
// The file behind this path is a controller with a single layer and a single state, the smallest
// one the fixture writes.
constexpr const char* kController = R"({"asset": "Animations/Small"})";
constexpr const char* kPhysics = R"({"asset": "Physics/slip"})";
// A component reference names the object and the type of the component on it. The type has to be
// one that sceneFor puts on its props, or there is nothing on "Thing" for the reference to find
// and the field stays null, which holds reports as "component".
constexpr const char* kSoundSource = R"({"ref": "Props/Thing", "component": "SoundSource"})";
constexpr const char* kLight = R"({"ref": "Props/Thing", "component": "Light"})";
constexpr const char* kSpriteView = R"({"ref": "Props/Thing", "component": "SpriteView"})";
// Both props carry the same components, so one type can be asked of "Thing" and of "Other". The
// two owners differ by name, which lets holds tell the elements apart.
constexpr const char* kSpriteViews =
    R"([{"ref": "Props/Thing", "component": "SpriteView"}, {"ref": "Props/Other", "component": "SpriteView"}])";
// This is a reference to a TextView component and not a text. A string field takes kText; a field
// that points at the component showing a text takes this one.
constexpr const char* kText3 = R"({"ref": "Props/Thing", "component": "TextView"})";
constexpr const char* kButton = R"({"ref": "Props/Thing", "component": "Button"})";
constexpr const char* kButtons =
    R"([{"ref": "Props/Thing", "component": "Button"}, {"ref": "Props/Other", "component": "Button"}])";
// Red, green, blue and alpha, all sums of halves and quarters and so exact in a float. That is
// what lets the colour be compared with == in holds, without a tolerance. Alpha is given too,
// since holds reads four channels by index.
constexpr const char* kColour = "[0.5, 0.25, 0.75, 0.5]";

// One row of the table: a field and the value the scene gives it. Both members are plain pointers,
// which is enough because the rows are filled from string literals and constants that live as long
// as the program.
struct Field {
    // Spelled as the component's type binds it, odd spellings included. The same text is the key
    // in the scene file and the name looked up with TypeInfo::field, so a misspelt name ends the
    // test with "not bound".
    const char* name;
    const char* value; // JSON
};

// One component type with the fields to set on it. The test turns one entry into one scene file,
// one application and one load, so entries do not see each other's objects.
struct TypeFields {
    // Used in three places: to look the type up in the registry, as the component's "type" in the
    // scene, and as part of the scene's file name. "Lever" gives scenes/FieldsLever.json, so the
    // name must also be fit for a file name.
    const char* type;
    // A field name should stand here once. sceneFor writes the fields into one JSON object, where
    // a later value replaces an earlier one under the same name, while the test checks both rows;
    // two rows with different values could not both hold.
    std::vector<Field> fields;
};

// The scene-set fields the game's components name, per type.
const std::vector<TypeFields>& sceneSetFields() {
    // Built on the first call and kept. To add a field, give it a value that differs from its
    // class default: for plain values holds compares with the file's value alone, so one equal to
    // the default would pass even if the loader had skipped it. That is why some bools, such as
    // keepChecking of TutoManager, are given false instead of kTrue. A value with a new asset path
    // needs a file from the fixture, and one with a new component type needs that type in
    // sceneFor's list.
    static const std::vector<TypeFields> table = {
        {"GlobalVarsInGame", {{"ChineseFont", kText}, {"DefaultFont", kText}, {"playerHealth", kInt}}},
        {"GameManager",
         {{"onLogo", kTrue},
          {"startingRocks", kTemplate},
          {"newTrolley", kTemplate},
          {"nightMode", kTrue},
          {"forceNightModeUI", kTrue},
          {"Mouse", kTrue},
          {"playerOne", kTemplate},
          {"playerOneNaked", kTemplate},
          {"currentLang", "\"ESP\""},
          {"canvasPause", kObject},
          {"canvasControls", kObject},
          {"coinTxt", kText3},
          {"uiCoin", kObject},
          {"bgCoins", kObject},
          {"livesText", kText3},
          {"ScoreOnPauseMenu", kText3},
          {"txtScoreGO", kTemplate},
          {"canvasMain", kObject},
          {"currentMapSong",
           R"({"name": "forestTheme", "clip": {"asset": "Audio/beep"}, "volume": 0.5, "loop": true})"},
          {"forestAmbientSound", kTrue},
          {"canvasDied", kObject}}},
        {"LeverSlots",
         {{"currentSlot", "\"Slot2\""},
          {"currentSlotTranslate", kText},
          {"save", kTrue},
          {"load", kTrue},
          {"continueCanvas", kObject},
          {"currentSlotCanvas", kObject},
          {"levers", kObjects}}},
        {"EndMap", {{"loadLevel", kTrue}, {"easyMode", kTrue}}},
        {"EnableExitMask", {{"exitMask", kObject}, {"endMap", kObject}, {"reverse", kTrue}}},
        {"ChangeFakeScene", {{"targetSceneName", kText}}},
        {"CheckPoint",
         {{"alreadyActivated", kTrue},
          {"secondLight2d", kLight},
          {"sparks", kObject},
          {"fireBowlActive", kObject},
          {"smokeEffect", R"({"ref": "Props/Thing", "component": "Particles"})"},
          {"ManualLastCheckPointMap", kObject}}},
        {"EphemeralCheckPoint", {{"aura", kTemplate}, {"checkLayers", kLayers}}},
        {"CompletedLvlRecount",
         {{"originStuffPoint", kObject}, {"Stuff", kTemplates}, {"collectables", kTemplates}, {"crates", kTemplates}}},
        {"LvlCompleteCounter",
         {{"TxtCoins", kObject},
          {"TxtSecret", kObject},
          {"TxtKeys", kObject},
          {"TxtChests", kObject},
          {"TxtTime", kObject},
          {"TxtCrates", kObject},
          {"TxtEnemyDeaths", kObject},
          {"TxtCollectables", kObject},
          {"TxtTotalSecret", kObject},
          {"TxtTotalKeys", kObject},
          {"TxtTotalChests", kObject},
          {"TxtTotalCrates", kObject},
          {"TxtTotalEnemyDeaths", kObject},
          {"TxtTotalCollectables", kObject},
          {"TxtScore", kText3}}},
        {"collectableItemCounts",
         {{"TxtCoins", kTrue},
          {"TxtSecret", kTrue},
          {"TxtKeys", kTrue},
          {"TxtChests", kTrue},
          {"TxtCrates", kTrue},
          {"TxtEnemyDeaths", kTrue},
          {"TxtCollectables", kTrue}}},
        {"ProjectilePools",
         {{"shurikenPrefab", kTemplate},
          {"miniRocksPrefab", kTemplate},
          {"lavaBallPrefab", kTemplate},
          {"newPlatMovePrefab", kTemplate},
          {"platformLavaFallPrefab", kTemplate},
          {"lava", kTrue}}},
        {"AdaptConversation",
         {{"conversationToReplace", R"([{"DialogueString": "Hi", "Character": 1}])"},
          {"godMode", kTrue},
          {"hardMode", kTrue}}},
        {"RestoreTheBox", {{"theBox", kObject}}},
        {"PlayersController",
         {{"AllMask", kLayers},
          {"missSound", "\"swing\""},
          {"attackRange", kFloat},
          {"hitBuffer", "[null, null, null]"},
          {"attackRate", kFloat},
          {"playerLayer", kInt},
          {"ropeLayer", kInt},
          {"pushRopeForce", kFloat},
          {"accelerationRate", kFloat},
          {"jumpBufferTime", kFloat},
          {"movementSpeed", kFloat},
          {"walkSpeed", kFloat},
          {"runningSpeed", kFloat},
          {"grabbingSpeed", kFloat},
          {"groundCheckRadius", kFloat},
          {"whatIsGround", kLayers},
          {"whatIsSlope", kLayers},
          {"slopeCheckDistance", kFloat},
          {"maxSlopeAngleVert", kFloat},
          {"boxColliderSize", "[0.5, 0.9]"},
          {"fallingDistance", kFloat},
          {"distanceUpwards", kFloat},
          {"jumpForce", kFloat},
          {"jumpForceOnTrolley", kFloat},
          {"coyoteTime", kFloat},
          {"shortCutBombTimerLimit", kFloat},
          {"attackDamage", kFloat},
          {"waterHeadCheckRadius", kFloat},
          {"whatIsWater", kLayers},
          {"swimmingSpeed", kFloat},
          {"timerStrokes", kFloat},
          {"jumpForceOnHangglider", kFloat},
          {"_jumpGliderCooldownTime", kFloat},
          {"highY", kFloat},
          {"lowY", kFloat},
          {"distanceChecker", kFloat},
          {"timeBetweenSteps", kFloat},
          {"disregard", kObject},
          {"whatIsPushable", kLayers},
          {"pushableDistance", kFloat}}},
        // Water and the glider.
        {"WaterScript",
         {{"bigSplash1", kTemplate},
          {"bigSplash2", kTemplate},
          {"smallSplash", kTemplate},
          {"splashOut", kTemplate},
          {"notSwimmable", kTrue},
          {"audioSource", kSoundSource},
          {"splashTovrek", kClip},
          {"splashBig", kClip},
          {"splashSmall", kClip},
          {"deepWater", kTrue},
          {"isSceneUnloading", kTrue}}},
        {"BubbleStarter", {{"bubblesFx", kTemplate}}},
        {"WaterViewDetector", {{"visibleGO", kObject}}},
        {"OutWaterWorkaround", {{"objectToChangeLayerOrder", kObject}}},
        {"AlgaeLight",
         {{"minIntensity", kFloat},
          {"maxIntensity", kFloat},
          {"duration", kFloat},
          {"randomStartDelayMin", kFloat},
          {"randomStartDelayMax", kFloat}}},
        {"WaterDependingOnQuality",
         {{"lowWaterMaterial", kMaterial},
          {"mediumWaterMaterial", kMaterial},
          {"highWaterMaterial", kMaterial},
          {"lowDeepWaterMaterial", kMaterial},
          {"mediumDeepWaterMaterial", kMaterial},
          {"highDeepWaterMaterial", kMaterial},
          {"deepWater", kTrue},
          {"waterObject", R"({"ref": "Props/Thing", "component": "WaterSurface"})"}}},
        // Torch, lamp and the night.
        {"CandleLightScript",
         {{"alwaysTurnOn", kTrue},
          {"light2d", kLight},
          {"redLight", kObject},
          {"torchGlow", kMaterial},
          {"defaultMat", kMaterial},
          {"minIntensity", kFloat},
          {"maxIntensity", kFloat}}},
        {"TorchController",
         {{"isOn", kTrue},
          {"isOnMat", kMaterial},
          {"isOffMat", kMaterial},
          {"redLight", kObject},
          {"redLight2D", kLight},
          {"torchSmoke", kTemplate},
          {"sr", kSpriteView}}},
        {"TorchBack",
         {{"isOn", kTrue},
          {"isOnMat", kMaterial},
          {"isOffMat", kMaterial},
          {"redLight", kObject},
          {"torchSmoke", kTemplate},
          {"spriteRenderer", kSpriteView}}},
        {"LampController", {{"isOn", kTrue}, {"candleLight", kObject}, {"redLight", kObject}}},
        {"SparksScript",
         {{"calculateEmisisonsWithoutPlayer", kTrue},
          {"particleSystem", R"({"ref": "Props/Thing", "component": "Particles"})"},
          {"player", kObject}}},
        {"PlayerSparksActivator", {{"whichCandleToSpark", kObject}, {"istorch", kTrue}, {"alreadyDeactivated", kTrue}}},
        {"LampJointChanger",
         {{"minAngleRight", kFloat},
          {"maxAngleRight", kFloat},
          {"minAngleLeft", kFloat},
          {"maxAngleLeft", kFloat},
          {"isFacingRight", kTrue}}},
        {"SoulTimerController",
         {{"soulTimer", kTemplate},
          {"playerSoulsForceField", kTemplate},
          {"soulActivated", kTrue},
          {"playerHasLight", kTrue}}},
        {"BackgroundTorch", {{"isOn", kTrue}, {"isOnMat", kMaterial}, {"isOffMat", kMaterial}, {"redLight", kObject}}},
        {"LightTrail",
         {{"timeAlive", kFloat}, {"minIntensity", kFloat}, {"maxIntensity", kFloat}, {"fadeEffectDuration", kFloat}}},
        {"LightIntensityController", {{"globalLight", kLight}, {"duration", kFloat}}},
        {"TurnOffSun", {{"sun", kObject}}},
        {"Hanglider", {{"upRotationAngle", kFloat}, {"downRotationAngle", kFloat}, {"rotationSmoothness", kFloat}}},
        {"PickUpHangglider", {{"hangglider", kTemplate}, {"light2d", kLight}}},
        {"ItemManager", {{"buttons", kButtons}, {"BtnExit", kObject}, {"originalStatueColor", kColour}}},
        {"ItemManagerRadial", {{"buttons", kButtons}, {"BtnExit", kObject}, {"originalStatueColor", kColour}}},
        {"DynamicButtonNavigation",
         {{"upperRowButtons", kButtons}, {"lowerRowButtons", kButtons}, {"BtnLamp", kButton}}},
        {"RadialMenuNavigation", {{"radialButtons", kButtons}, {"inputThreshold", kFloat}, {"currentIndex", kInt}}},
        {"PlayersControllerSerializeFields",
         {{"itemsMenuCanvas", R"({"ref": "Props/Thing", "component": "Canvas"})"},
          {"radialItemsMenuCanvas", R"({"ref": "Props/Thing", "component": "Canvas"})"},
          {"itemMenuTimeToShow", kFloat},
          {"trueDeadSkull", kTemplate},
          {"deadBubbles", kTemplate},
          {"skipping", kObject},
          {"SkippingBarFill", R"({"ref": "Props/Thing", "component": "ImageView"})"},
          {"skipIntroTimerLimit", kFloat},
          {"bowAttackAnimator", kController},
          {"bowAttackAnimatorNude", kController},
          {"bowHit", kText},
          {"bowHitWalking", kText},
          {"dust", kTemplate},
          {"dustBubles", kTemplate},
          {"electroSmoke", kTemplate},
          {"noFriction", kPhysics},
          {"fullFriction", kPhysics},
          {"impact1", kTemplate},
          {"impact2", kTemplate},
          {"impact3", kTemplate},
          {"bubblesFx", kTemplate},
          {"fallingSword", kTemplate},
          {"fallingBow", kTemplate},
          {"fallingTorch", kTemplate},
          {"fallingHammer", kTemplate},
          {"fallingShield", kTemplate}}},
        {"PlayerOneScript",
         {{"PlayerOneNaked", kTrue},
          {"grabbingArm", kObject},
          {"arrowInAnimation", kObject},
          {"plungerInAnimation", kObject},
          {"strump", kObject},
          {"helmet", kTemplate},
          {"wearingHelmet", kObject},
          {"brokeArmour", kTemplates},
          {"arrow", kTemplate},
          {"plungeLeft", kTemplate},
          {"plungeRight", kTemplate},
          {"HammerToThrow", kTemplate},
          {"nakedHammerinHand", kSprite},
          {"launchForce", kFloat},
          {"adjustX", kFloat},
          {"adjustY", kFloat},
          {"electrifiedMaterial", kMaterial},
          {"defaultMaterial", kMaterial},
          {"additionalBlinking", kSpriteViews},
          {"detectPoint", kObject},
          {"detectLadderRange", kFloat},
          {"maskLadder", kLayers},
          {"epStatue", kTemplate},
          {"obstacleLayerMask", kLayers}}},
        {"ShieldColliderActivator",
         {{"shieldCollider", R"({"ref": "Props/Thing", "component": "CapsuleCollider"})"},
          {"materialRend", kSpriteView}}},
        {"SilhouetteController", {{"silhouettes", kSpriteViews}, {"normalSprites", kSpriteViews}}},
        {"WeaponController",
         {{"swordAttackController", kController},
          {"swordAttackControllerNude", kController},
          {"bowAttackAnimator", kController},
          {"bowAttackAnimatorNude", kController},
          {"mediBomb", kTemplate}}},
        {"ChangeQuiver", {{"quiver", kSpriteView}, {"quiverSpritePlunge", kSprite}, {"quiverSpriteArrow", kSprite}}},
        {"Lever",
         {{"LeverID", kInt},
          {"hatch", kTrue},
          {"trap", kTrue},
          {"arrowThrower", kTrue},
          {"sawH", kTrue},
          {"sawL", kTrue},
          {"door", kTrue},
          {"automaticDoor", kTrue},
          {"hurtBoss", kTrue},
          {"shurikenThrower", kTrue},
          {"hurtBossObject", kObject},
          {"shurikenThrowerGO", kObject},
          {"blendTime", kFloat},
          {"targetCutScene", kText}}},
        {"AlignedDetector",
         {{"LeverID", kInt},
          {"hatch", kTrue},
          {"arrowThrower", kTrue},
          {"sawH", kTrue},
          {"automaticDoor", kTrue},
          {"sawL", kTrue},
          {"start", kClip},
          {"stop", kClip},
          {"lDetector", kTrue},
          {"targetCutScene", kText},
          {"polygonColliderLight", R"({"ref": "Props/Thing", "component": "PolygonCollider"})"}}},
        {"DetectGameObjectAlignment", {{"raycastDistance", kFloat}}},
        {"SoilTrap", {{"soilTrapID", kInt}}},
        {"ShutThatDoor", {{"doorID", kInt}}},
        {"StopGiantRock", {{"lever", R"({"ref": "Props/Thing", "component": "Lever"})"}}},
        {"Hatch",
         {{"HatchID", kInt},
          {"blockMoving", kTrue},
          {"thingToShow", kObject},
          {"specialHatch", kTrue},
          {"wantItFlacidFalling", kTrue}}},
        {"ArrowThrower",
         {{"arrow", kTemplate},
          {"launchForce", kFloat},
          {"adjustX", kFloat},
          {"adjustY", kFloat},
          {"aThrowerID", kInt}}},
        {"Saw_H",
         {{"rotateSpeed", kFloat},
          {"movSpeed", kFloat},
          {"movRangeMax", kFloat},
          {"movRangeMin", kFloat},
          {"sawID", kInt}}},
        {"Saw_L",
         {{"rotateSpeed", kFloat},
          {"movSpeed", kFloat},
          {"movRangeMax", kFloat},
          {"movRangeMin", kFloat},
          {"sawID", kInt}}},
        {"Trap", {{"trapID", kInt}}},
        {"OpenedOrClosedDoor",
         {{"doorID", kInt},
          {"isOpened", kTrue},
          {"closedSprite", kSprite},
          {"openedSprite", kSprite},
          {"exitCollider", kObject}}},
        {"AutomaticDoor",
         {{"doorID", kInt}, {"shakeit", kTrue}, {"isReversed", kTrue}, {"speed", kFloat}, {"doorOpenOffset", kFloat}}},
        {"ShurikenThrowManager",
         {{"thrower1", R"({"ref": "Props/Thing", "component": "ShurikenThrower"})"},
          {"thrower2", R"({"ref": "Props/Other", "component": "ShurikenThrower"})"},
          {"totalCadence", kFloat}}},
        {"Door", {{"DoorID", kInt}}},
        {"Crate", {{"parts", kTemplates}, {"deleteCrates", kTrue}, {"AquaticMass", kFloat}}},
        {"CrateChest",
         {{"openChest1", kClip},
          {"openChest2", kClip},
          {"hitChest", kClip},
          {"CrateChestID", kInt},
          {"noKeyNeeded", kTrue}}},
        {"CreateGift",
         {{"gifts", kTemplates}, {"uniqueGifts", kTemplates}, {"moreGifts", kTrue}, {"howMuchMore", kInt}}},
        {"AppearChestGift", {{"moveSpeed", kFloat}, {"scaleChangeSpeed", kFloat}, {"scaleChangeIterations", kInt}}},
        {"FloatingItem", {{"amplitude", kFloat}, {"frequency", kFloat}, {"hasSon", kTrue}}},
        {"GiftsSpawner", {{"gifts", kTemplates}, {"spawnPoints", kObjects}}},
        {"PushNGrab", {{"audioSource", kSoundSource}, {"draggingSound", kClip}, {"isCrate", kTrue}}},
        {"DeleteCrates", {{"delay", kFloat}, {"fadeDuration", kFloat}}},
        {"EraseRemains", {{"fadeDelay", kFloat}, {"alphaValue", kFloat}, {"destroyGameObject", kTrue}}},
        {"HardPathController",
         {{"boxToInstantiate", kTemplate},
          {"boxDispenser1", kObject},
          {"boxDispenser2", kObject},
          {"boxDispenser3", kObject},
          {"boxToCheck1", kObject},
          {"boxToCheck2", kObject},
          {"boxToCheck3", kObject}}},
        {"TheBox", {{"msgChange", kText}, {"notChecker", kTrue}}},
        {"Coin", {{"audioSourceCoinBounce", kSoundSource}}},
        {"CoinArrow", {{"audioSourceCoinBounce", kSoundSource}}},
        {"MoneyBag", {{"moneyAmount", kInt}, {"pickupEffect", kTemplate}}},
        {"Collectables", {{"collectedNum", kInt}}},
        {"Key", {{"keyID", kInt}}},
        {"WeaponCollected",
         {{"sword", kTrue},
          {"hammer", kTrue},
          {"epStatue", kTrue},
          {"epStatueNum", kInt},
          {"bow", kTrue},
          {"plunger", kTrue},
          {"bomb", kTrue},
          {"bombNum", kInt},
          {"torch", kTrue},
          {"lamp", kTrue},
          {"shield", kTrue},
          {"theBook", kTrue},
          {"shieldingTime", kFloat},
          {"pickupEffect", kTemplate},
          {"numberOfArrowsOrPlungers", kInt},
          {"swordPickUpAnim", kController},
          {"bowPickUpAnim", kController}}},
        {"ArmourCollected", {{"fullArmour", kTrue}, {"chestArmour", kTrue}}},
        {"HolyPickUp", {{"whatSoundToPlay", kText}}},
        {"HolyPickUp2", {{"whatSoundToPlay", kText}}},
        {"pickupeffect", {{"whatIsPickedUp", kText}}},
        {"GetTheBook", {{"bookshelfEmpty", kSprite}, {"GiftBook", kTemplate}}},
        {"HiddenMap", {{"wallElements", kObjects}}},
        {"WeaponDepending",
         {{"sword", kTrue}, {"shield", kTrue}, {"bow", kTrue}, {"bombs", kTrue}, {"torch", kTrue}, {"lamp", kTrue}}},
        {"ObjectRespawner",
         {{"weaponRespawnPoint", kObject},
          {"weaponToRespawn", kTemplate},
          {"arrows", kTrue},
          {"bomb", kTrue},
          {"plunger", kTrue}}},
        {"WeaponSpawnerCheckPoint", {{"stopSpawning", kTrue}}},
        {"DeathLineScript", {{"thingsToIgnore", kObjects}}},
        {"BurnLavaDetector", {{"burnEffect", kTemplate}, {"burnCooldown", kFloat}}},
        {"Explosionkiller",
         {{"attackDamage", kFloat}, {"ExplosionForceMulti", kFloat}, {"ExplosionRadius", kFloat}, {"offsetY", kFloat}}},
        {"Mine",
         {{"curve", R"({"keys": [[0, 0, 0, 0], [1, 2, 0, 0]]})"}, {"explosionPrefab", kTemplate}, {"vertical", kTrue}}},
        {"Tentacle",
         {{"length", kInt},
          {"lineRenderer", R"({"ref": "Props/Thing", "component": "Line"})"},
          {"targetDir", kObject},
          {"targetDist", kFloat},
          {"smoothSpeed", kFloat}}},
        {"HurtPlayer",
         {{"electricShock", kTrue},
          {"DamagePoints", kInt},
          {"instantDeath", kTrue},
          {"instantDeathEvenGod", kTrue},
          {"steal", kTrue},
          {"coin", kTemplate},
          {"freezePlayer", kTrue},
          {"thisDoNotRespawnPlayer", kTrue}}},
        {"JumperStrumper", {{"multiplier", kInt}, {"realmulti", kInt}, {"txtMulti", kTemplate}}},
        {"EnemiesDamage",
         {{"gold", kTemplate},
          {"currentHealth", kFloat},
          {"BloodEffect", kTemplate},
          {"BloodEffectExplosion", kTemplate},
          {"newSpawn", kTrue},
          {"DismemberSoundGO", kTemplate},
          {"boar", kTemplate},
          {"goblinHalbered", kTemplate},
          {"instanciatedByBoarDeath", kTrue},
          {"hitmaterial", kMaterial},
          {"onlyRecieveDamageFromPlayer", kTrue},
          {"deadSound1", kClip},
          {"deadSound2", kClip},
          {"damageSounds", R"([{"asset": "Audio/beep"}, {"asset": "Audio/beep"}])"}}},
        {"DeadChecker", {{"bodyParts", kTemplates}}},
        {"TXTmultiplier", {{"layerToPushTo", kText}}},
        {"ScoreOnBreakOrHurt", {{"score", kInt}, {"showTxt", kTrue}, {"multi", kInt}}},
        {"ScoreScript", {{"score", kInt}, {"hideScore", kTrue}}},
        {"GoblinsMelee",
         {{"speed", kFloat},
          {"chaseing", kFloat},
          {"fovRange", kFloat},
          {"attackRange", kFloat},
          {"noPatrol", kTrue},
          {"isGoblinAxe", kTrue},
          {"isRider", kTrue},
          {"hasShield", kTrue},
          {"isSteppingBack", kTrue},
          {"isJumping", kTrue},
          {"cantJump", kTrue},
          {"goblinAttack", R"([{"asset": "Audio/beep"}, {"asset": "Audio/beep"}])"},
          {"goblinSees", kClip},
          {"goblinJump", R"([{"asset": "Audio/beep"}, {"asset": "Audio/beep"}])"}}},
        {"SkeletonMelee",
         {{"isSkeleton", kTrue},
          {"speed", kFloat},
          {"chaseing", kFloat},
          {"fovRange", kFloat},
          {"attackRange", kFloat},
          {"noPatrol", kTrue},
          {"isSkeletonMage", kTrue},
          {"hasShield", kTrue},
          {"isUsingShield", kTrue},
          {"isSteppingBack", kTrue},
          {"headStarsFX", kTemplate},
          {"starsInstantiated", kTrue},
          {"isJumping", kTrue},
          {"isStoned", kTrue},
          {"cantJump", kTrue},
          {"skeletonShieldHitSmall", kClip},
          {"skeletonShieldHitHuge", kClip},
          {"skeletonAttack", R"([{"asset": "Audio/beep"}])"},
          {"skeletonSees", kClip},
          {"skeletonJump", R"([{"asset": "Audio/beep"}])"},
          {"audioSource", kSoundSource}}},
        {"EnemieJump", {{"jumpForce", kFloat}, {"isJumping", kTrue}}},
        {"StarsThatFollow", {{"whoToFollow", kObject}}},
        {"EnemiesStandingStill",
         {{"wallsMask", kLayers},
          {"startYwallInfo", kFloat},
          {"wallInfoBackwards", kFloat},
          {"pushThreshold", kFloat}}},
        {"EnemiesThroughMap", {{"TileMapsMasks", kLayers}}},
        {"GoblinActNormal", {{"goblinParts", kObjects}}},
        {"HDRColorController",
         {{"fadeOutDurationDead", kFloat},
          {"fadeOutDuration", kFloat},
          {"fadeInDuration", kFloat},
          {"intensityMultiplier", kFloat},
          {"Green", kTrue}}},
        {"AlignToGround2D", {{"groundLayer", kLayers}, {"rayLength", kFloat}, {"maxSlopeAngle", kFloat}}},
        {"SkeletonRiseAndDead",
         {{"deadbyStandby", kTrue},
          {"coolDown", kFloat},
          {"playerDetector", kObject},
          {"hurtP", kObject},
          {"strumped", kObject},
          {"hurtWeapon", kObject},
          {"stayAwayEnemies", kObject},
          {"waterCheck", kObject},
          {"BombDetectorOnStandBy", R"({"ref": "Props/Thing", "component": "BoxCollider"})"},
          {"head", kObject},
          {"shieldPusher", kObject},
          {"playerDetected", kTrue},
          {"isRised", kTrue},
          {"stillRising", "false"},
          {"finishedRisingbool", kTrue},
          {"isRisedFirstTime", kTrue},
          {"riseSound", kClip},
          {"fallSound", kClip},
          {"finalController", kController},
          {"riseAnimator", kController}}},
        {"DetectPlayerOnStandBy", {{"noNeedDetectionToRise", kTrue}}},
        {"SkeletonShield", {{"isShielding", kTrue}}},
        {"GoblinsArcher",
         {{"speed", kFloat},
          {"chaseing", kFloat},
          {"running", kFloat},
          {"runAwayOrAttackMeleeRange", kFloat},
          {"fovRangeMelee", kFloat},
          {"meleeRunawayOrAttack", kFloat},
          {"fovRangeArrow", kFloat},
          {"isSkeleton", kTrue},
          {"noPatrol", kTrue},
          {"isSteppingBack", kTrue},
          {"isRelocating", kTrue},
          {"shootFailed", kTrue},
          {"isJumping", kTrue},
          {"goblinAttack", kClips},
          {"goblinSees", kClip},
          {"goblinJump", kClip}}},
        {"ShootManager",
         {{"throwableObject", kTemplate}, {"throwSpeed", kFloat}, {"adjustX", kFloat}, {"adjustY", kFloat}}},
        {"Arrow", {{"fromArcher", kTrue}, {"hitSource", kSoundSource}}},
        {"AnimalsAITree",
         {{"speed", kFloat},
          {"chaseingSpeed", kFloat},
          {"fovRange", kFloat},
          {"attackRange", kFloat},
          {"hurtP", kObject},
          {"noPatrol", kTrue},
          {"isSteppingBack", kTrue},
          {"isAgressive", kTrue},
          {"isBoar", kTrue},
          {"isSpider", kTrue},
          {"isGoblinBoar", kTrue},
          {"touchingPlayer", kTrue},
          {"isFacingRight", "false"},
          {"movementDir", "[-1, 0]"},
          {"animalAttackSound", kClips},
          {"animalSeesSound", kClip}}},
        {"BoarEyesShaderAndLights", {{"boarAgressive", kMaterial}, {"changed", kTrue}}},
        {"SkeletonMageAI",
         {{"speed", kFloat},
          {"chaseing", kFloat},
          {"maxDistanceToPlayer", kFloat},
          {"isSkeleton", kTrue},
          {"noPatrol", kTrue},
          {"isSkeletonMage", kTrue},
          {"isShielding", kTrue},
          {"isSteppingBack", kTrue},
          {"isJumping", kTrue},
          {"fovRange", kFloat},
          {"attackRange", kFloat},
          {"teleportRange", kFloat},
          {"directSpells", kTemplates},
          {"throwSpell", kTemplate},
          {"attackCoolDown", kFloat},
          {"skeletonSees", kClip},
          {"teleportPoints", kObjects},
          {"isFacingRight", kTrue},
          {"_teleportOutSound", kClip},
          {"_teleportInSound", kClip}}},
        {"ElectricityBallPreAttack", {{"souls", kTemplate}, {"electrified", kTemplate}, {"mageToAvoid", kObject}}},
        {"DirectSpellHurtBehave",
         {{"collider2D", R"({"ref": "Props/Thing", "component": "PolygonCollider"})"}, {"disableDelay", kFloat}}},
        {"MagicBeam", {{"beamExplosion", kTemplate}, {"rB", R"({"ref": "Props/Thing", "component": "Body"})"}}},
        {"NewMeleeAI",
         {{"isShielding", kTrue},
          {"moveSpeed", kFloat},
          {"distance", kFloat},
          {"distanceBackwards", kFloat},
          {"distanceUpwards", kFloat},
          {"distanceNextStep", kFloat},
          {"distanceNextUpwards", kFloat},
          {"dCheckObjects", kFloat},
          {"groundMask", kLayers},
          {"StuckMask", kLayers},
          {"MaxHealth", kInt},
          {"moveSpeedBackwards", kFloat},
          {"checkPlayerDistance", kFloat},
          {"checkPlayerDistanceChaseing", kFloat},
          {"playerMask", kLayers},
          {"distanceToAttack", kFloat},
          {"distanceToChase", kFloat},
          {"TimeToDoNextThing", kFloat},
          {"checkTrapedTimer", kFloat},
          {"isShield", kTrue},
          {"isAxe", kTrue},
          {"isRider", kTrue},
          {"goblinHalbered", kTemplate},
          {"boar", kTemplate},
          {"riderAttack", kObject},
          {"hitMiss", kClips},
          {"boarSounds", kClips},
          {"shieldHitting", kClip},
          {"deadSound1", kClip},
          {"deadSound2", kClip}}},
        {"ShooterAI",
         {{"moveSpeed", kFloat},
          {"distance", kFloat},
          {"distanceBackwards", kFloat},
          {"distanceUpwards", kFloat},
          {"distanceNextStep", kFloat},
          {"distanceNextUpwards", kFloat},
          {"dCheckObjects", kFloat},
          {"groundMask", kLayers},
          {"StuckMask", kLayers},
          {"MaxHealth", kInt},
          {"distanceToRun", kFloat},
          {"distanceToAttack", kFloat},
          {"canSeeLayers", kLayers},
          {"waitingToSeePlayer", kFloat},
          {"arrow", kTemplate},
          {"spear", kTemplate},
          {"isArrow", kTrue},
          {"launchForce", kFloat},
          {"randomMovement", kFloat},
          {"archerMelee", kTemplate},
          {"deadSound1", kClip},
          {"deadSound2", kClip}}},
        {"ArchersMeleeAI",
         {{"moveSpeed", kFloat},
          {"distance", kFloat},
          {"distanceBackwards", kFloat},
          {"distanceUpwards", kFloat},
          {"distanceNextStep", kFloat},
          {"distanceNextUpwards", kFloat},
          {"dCheckObjects", kFloat},
          {"groundMask", kLayers},
          {"StuckMask", kLayers},
          {"MaxHealth", kInt},
          {"moveSpeedBackwards", kFloat},
          {"checkPlayerDistance", kFloat},
          {"checkPlayerDistanceChaseing", kFloat},
          {"playerMask", kLayers},
          {"distanceToAttack", kFloat},
          {"distanceToChase", kFloat},
          {"TimeToDoNextThing", kFloat},
          {"arrow", kTemplate},
          {"spear", kTemplate},
          {"isArrow", kTrue},
          {"launchForce", kFloat},
          {"deadSound1", kClip},
          {"deadSound2", kClip}}},
        {"RiderAI",
         {{"moveSpeed", kFloat},
          {"distance", kFloat},
          {"distanceBackwards", kFloat},
          {"distanceUpwards", kFloat},
          {"distanceNextStep", kFloat},
          {"distanceNextUpwards", kFloat},
          {"dCheckObjects", kFloat},
          {"groundMask", kLayers},
          {"StuckMask", kLayers},
          {"MaxHealth", kInt},
          {"moveSpeedBackwards", kFloat},
          {"checkPlayerDistance", kFloat},
          {"playerMask", kLayers},
          {"TimeToDoNextThing", kFloat},
          {"isRider", kTrue},
          {"goblinHalbered", kTemplate},
          {"boar", kTemplate}}},
        {"ShurikenThrower",
         {{"alwaysThrow", kTrue},
          {"delayStart", kFloat},
          {"throwCadence", kFloat},
          {"throwPoint", kObject},
          {"throwAngle", kFloat},
          {"throwForce", kFloat},
          {"rotationSpeed", kFloat},
          {"shurikenGravity", kFloat},
          {"throwLeft", kTrue},
          {"throwRight", kTrue},
          {"islavaBall", kTrue},
          {"onHitDestroy", kTrue},
          {"groundToIgnoreCollider", kObject},
          {"projectilePools", R"({"ref": "Props/Thing", "component": "ProjectilePools"})"}}},
        {"Shuriken", {{"isLavaBall", kTrue}, {"onHitDestroy", kTrue}, {"destroyExplosion", kTemplate}}},
        {"FakeArrow", {{"speed", kFloat}, {"hitsmth", kObject}, {"detectionRange", kFloat}, {"allMasks", kLayers}}},
        {"FakeArrow1", {{"speed", kFloat}, {"hitsmth", kObject}, {"detectionRange", kFloat}, {"allMasks", kLayers}}},
        {"PopUp", {{"special", kTrue}}},
        {"PlayerArrow",
         {{"hitD", kObject}, {"allMasks", kLayers}, {"detectionRange", kFloat}, {"hitSource", kSoundSource}}},
        {"PlayerPlunger",
         {{"testing", kTrue},
          {"hitD", kObject},
          {"allMasks", kLayers},
          {"detectionRange", kFloat},
          {"hitSource", kSoundSource},
          {"timeToUnplug", kFloat},
          {"platEffector", R"({"ref": "Props/Thing", "component": "OneWayPlatform"})"},
          {"plungerRight", kTrue}}},
        {"HammerScript", {{"audioSource", kSoundSource}, {"hitSound", kClip}, {"throwSound", kClip}}},
        {"MediBomb", {{"timeLeft", kFloat}, {"explosion", kTemplate}}},
        {"ControllerVibration", {{"vibrationDuration", kFloat}, {"lowFrequency", kFloat}, {"highFrequency", kFloat}}},
        {"aura", {{"bckgrndLayer", kLayers}, {"detectionRange", kFloat}}},
        {"SoundManager", {{"sounds", R"([{"name": "beep", "clip": {"asset": "Audio/beep"}}])"}}},
        {"Rope",
         {{"red", kTrue},
          {"chain", kTrue},
          {"hook", R"({"ref": "Props/Thing", "component": "Body"})"},
          {"linkPrefab", kTemplate},
          {"hooked", R"({"ref": "Props/Other", "component": "Weight"})"},
          {"links", kInt}}},
        {"RopeRED",
         {{"hook", R"({"ref": "Props/Thing", "component": "Body"})"},
          {"linkPrefab", kTemplate},
          {"hooked", R"({"ref": "Props/Other", "component": "Weight"})"},
          {"links", kInt}}},
        {"Weight", {{"distanceFromChainEnd", kFloat}}},
        {"BridgeFall", {{"step", kClips}, {"fall", kClips}, {"deactivated", kTrue}}},
        {"AgitatedCarpet", {{"waveHeight", kFloat}, {"waveSpeed", kFloat}, {"bridgeStepPrefab", kTemplate}}},
        {"SpecialLeverBridge", {{"platforms", kObjects}}},
        {"showUpBtnMainMenu",
         {{"isScaling", kTrue},
          {"scaleSpeed", kFloat},
          {"minScale", kFloat},
          {"maxScale", kFloat},
          {"delayBetweenScales", kFloat},
          {"delayBeforeStarting", kFloat}}},
        {"showOffBtnMainMenu", {{"isScaling", kTrue}, {"scaleSpeed", kFloat}, {"delayBeforeStarting", kFloat}}},
        {"ButtonPressed",
         {{"isScaling", kTrue},
          {"scaleSpeed", kFloat},
          {"minScale", kFloat},
          {"maxScale", kFloat},
          {"delayBetweenScales", kFloat},
          {"delayBeforeStarting", kFloat}}},
        {"SelectedMainMenu",
         {{"scaleSpeed", kFloat},
          {"transitionDuration", kFloat},
          {"targetScale", kFloat},
          {"minScale", kFloat},
          {"animator", R"({"ref": "Props/Thing", "component": "StateAnimator"})"},
          {"stopAnims", kTrue},
          {"SelfScale", kTrue},
          {"pulseAmount", kFloat},
          {"pulseSpeed", kFloat}}},
        {"MenuController", {{"buttons", kObjects}, {"canvasDemo", kObject}, {"isLoading", kTrue}}},
        {"SelectedMenu",
         {{"cMainMenu", kObject},
          {"btnTuto", kObject},
          {"btnStart", kObject},
          {"btnOpt", kObject},
          {"btnQuit", kObject},
          {"navContr", R"({"ref": "Props/Thing", "component": "NavigatorUIController"})"}}},
        {"OnselectBtnMainMenu", {{"onSelectedMenu", R"({"ref": "Props/Thing", "component": "SelectedMenu"})"}}},
        {"NavigatorUIController", {{"firstSel", kObject}, {"lastSel", kObject}, {"cMain", kObject}}},
        {"CanvasDemo", {{"mainMenuCanvas", kObject}}},
        {"ChooseMenuManager",
         {{"doorContinue", kObject},
          {"doorFreshStartEasy", kObject},
          {"doorContinueCanvas", kObject},
          {"leverStartOrContinue", kObject},
          {"currentLevelCanvas", kObject},
          {"currentLevelDescCanvas", kObject},
          {"currentSlotCanvas", kObject}}},
        {"SkipTimeLine", {{"_timeToSkipTo", kFloat}}},
        {"IntroDoorScript", {{"parts", kTemplates}}},
        {"MainMovieScript",
         {{"goblinAxeOne", kObject},
          {"goblinAxeTwo", kObject},
          {"goblinSpearMele", kObject},
          {"goblinHalbered", kObject}}},
        {"GiantRock",
         {{"detectionRange", kFloat},
          {"cratesMasks", kLayers},
          {"layerGround", kLayers},
          {"audioSourceHit", kSoundSource},
          {"audioSourceOther", kSoundSource},
          {"fadeOutTime", kFloat},
          {"rockShadow", kTemplate},
          {"rolling", kClip},
          {"stopping", kClip},
          {"hit", kClip},
          {"miniRockVariant", kTrue},
          {"miniRockAliveTime", kFloat}}},
        {"GiantRock2_0",
         {{"audioSourceHit", kSoundSource},
          {"audioSourceOther", kSoundSource},
          {"rockShadow", kTemplate},
          {"rolling", kClip},
          {"stopping", kClip},
          {"hit", kClip}}},
        {"GiantRockTuto",
         {{"detectionRange", kFloat},
          {"cratesMasks", kLayers},
          {"layerGround", kLayers},
          {"explosion", kTemplate},
          {"canvasLever", R"({"ref": "Props/Thing", "component": "FadeCanvas"})"},
          {"bowToInstantiate", kTemplate},
          {"bowDispenser", kObject},
          {"rolling", kClip},
          {"stopping", kClip},
          {"hit", kClip},
          {"audioSourceHit", kSoundSource},
          {"audioSourceOther", kSoundSource},
          {"PlayerOne", kObject},
          {"ignoreCollision", kObject},
          {"vanishAfterKill", kTrue},
          {"fadeOutTime", kFloat}}},
        {"TutoManager",
         {{"bombToInstantiate", kTemplate},
          {"bombDispenser", kObject},
          {"barrelToInstantiate", kTemplate},
          {"barrelDispenser", kObject},
          {"plungerToInstantiate", kTemplate},
          {"plungerDispenser", kObject},
          {"activateLookUpCanvas", kTrue},
          {"keepChecking", "false"},
          {"firstTime", "false"},
          {"canvasTutos", kObjects},
          {"barrels", kInt}}},
        {"ActivateRocks",
         {{"rock", kTemplate}, {"rockRespawnPoint", kObject}, {"platform", kObject}, {"fadeInTime", kFloat}}},
        {"MovingGroundUpToDown",
         {{"isMovingUp", kTrue},
          {"isWaitingAfterGround", kTrue},
          {"isWaitingInAir", kTrue},
          {"goUpTime", kFloat},
          {"goDownTime", kFloat},
          {"stopDuration", kFloat},
          {"groundWaitDuration", kFloat},
          {"shakeRadius", kFloat},
          {"playerLayer", kLayers},
          {"objectsToIgnore", kObjects}}},
        {"ChangeToHurtSmashingArea",
         {{"horizontalPadding", kFloat},
          {"VerticalOffset", kFloat},
          {"raycastLength", kFloat},
          {"groundLayer", kLayers}}},
        {"SmashingObject",
         {{"upVelocity", kFloat},
          {"downVelocity", kFloat},
          {"upDistance", kFloat},
          {"downDistance", kFloat},
          {"timeAtTop", kFloat},
          {"timeAtBottom", kFloat},
          {"edgeCollider", R"({"ref": "Props/Thing", "component": "EdgeCollider"})"},
          {"startEdgeColPos", "[1.5, -2.5]"},
          {"colliderHeightOffset", kFloat},
          {"goingUp", "false"}}},
        {"Guillotin",
         {{"movSpeedDown", kFloat},
          {"movSpeedUp", kFloat},
          {"movRangeMax", kFloat},
          {"movRangeMin", kFloat},
          {"goingDown", kTrue},
          {"timeAtBottom", kFloat},
          {"timeAtTop", kFloat},
          {"audioSRopeUp", kSoundSource},
          {"audioSBladeUp", kSoundSource},
          {"GuillotineChop", kSoundSource},
          {"GuillotineChopSuey", kSoundSource}}},
        {"SoilSpikes", {{"raiseSpeed", kFloat}}},
        {"stalactite",
         {{"speed", kFloat},
          {"amount", kFloat},
          {"distance", kFloat},
          {"distanceNear", kFloat},
          {"shakeTime", kFloat},
          {"audioSource", kSoundSource},
          {"stalagtiteSounds", kClips},
          {"whatIsGround", kLayers},
          {"whatIsPlayer", kLayers},
          {"batsAndBees", kObjects}}},
        {"ColumnsMoving", {{"soft", kClip}, {"hit", kClip}, {"pebbles", kTemplates}}},
        {"RockSpawner", {{"rockPrefab", kTemplate}, {"spawnSpots", kObjects}}},
        {"MiniRockSpawnerActivator",
         {{"miniRockSpawner", kObject},
          {"projectilePools", R"({"ref": "Props/Thing", "component": "ProjectilePools"})"}}},
        {"IgnoreSmashGround", {{"groundSmash", kObject}}},
        {"FinalBossBehavior",
         {{"waypoints", kObjects},
          {"target", kInt},
          {"attack2Range", kFloat},
          {"dashSpeed", kFloat},
          {"moveSpeed", kFloat},
          {"stunDuration", kFloat},
          {"maxHitsToDie", kInt},
          {"canHurtMaxTime", kFloat},
          {"attack1Explosion", kTemplate},
          {"sparksPosition", kObject},
          {"hitmaterial", kMaterial},
          {"BossRocks", kObjects},
          {"bossAttack1", kClip},
          {"bossAttack2", kClip},
          {"bossHit", kClip},
          {"bossDie", kClip},
          {"bossDash", kClip}}},
        {"HurtBossObject", {{"fallingGravity", kFloat}, {"Boss", kObject}, {"ignoreGO", kObjects}}},
        {"RefreshIgnoreHurtBossGO", {{"hurtBossObject", kObject}}},
        {"BossRocksBehav",
         {{"fallingGravity", kFloat},
          {"explosion", kTemplate},
          {"distance", kFloat},
          {"speed", kFloat},
          {"ignoreCollision", kObject},
          {"rockHit", kClip},
          {"rocktfalling", kClip}}},
        {"Map09Manager",
         {{"finalCredits", kObject},
          {"speakDetector", kObject},
          {"platform", kObject},
          {"boss", kObject},
          {"speakDetectorFinal4Good", kObject},
          {"hurtLever", kObject},
          {"hurtLever2", kObject},
          {"hurtLever3", kObject},
          {"hurtBossObject1", kObject},
          {"hurtBossObject2", kObject},
          {"hurtBossObject3", kObject},
          {"door1", kObject},
          {"door2", kObject},
          {"door3", kObject},
          {"door1Shut", kObject},
          {"door2Shut", kObject},
          {"bossWaypoints", kObject},
          {"bossRocks", kObjects},
          {"camToLookAt", kObject},
          {"camToLookAtPoint2", "[55, 3]"},
          {"camToLookAtPoint3", "[79, 3]"},
          {"stopPlayerCam", kObject},
          {"stopPlayerGoBack1", kObject},
          {"stopPlayerGoBack2", kObject},
          {"PreventPlayerGoBack", kObject},
          {"lastShurikenThrower", kObject},
          {"startAlreadyFighting", kObject},
          {"lastCheckpoint", kObject},
          {"canvasFadeOutEnding", kObject}}},
        {"Map09SoundManager",
         {{"creditsMusic", R"({"name": "credits", "clip": {"asset": "Audio/beep"}, "volume": 0.5, "loop": true})"},
          {"bossMusic", R"({"name": "boss", "clip": {"asset": "Audio/beep"}, "volume": 0.5, "loop": true})"},
          {"map09BreakMusic", R"({"name": "break", "clip": {"asset": "Audio/beep"}, "volume": 0.5, "loop": true})"}}},
        {"BossCamChange", {{"hurtLever", kObject}, {"PreventPlayerGoBack", kObject}}},
        {"BossPhase2Detector", {{"secondSpot", kObject}}},
        {"FinalCreditsManager",
         {{"canvasCredTXT", kObject},
          {"canvasCredTXT1", kObject},
          {"canvasCredTXT2", kObject},
          {"canvasCredTXT3", kObject},
          {"canvasCredTXT4", kObject},
          {"displayDuration", kFloat}}},
        {"PlatformGhost",
         {{"fadeDuration", kFloat}, {"timeBetweenFades", kFloat}, {"startDelay", kFloat}, {"visibleDuration", kFloat}}},
        {"MushroomBehaveJump", {{"ForceMulti", kFloat}}},
        {"MushroomBehave", {{"Shroom", kObject}}},
        {"ObjectStabilizer", {{"maxSlopeAngle", kFloat}, {"slopeLayerMask", kLayers}}},
        {"CloudsController", {{"paddingBounds", kFloat}}},
        {"GrassVelocityController",
         {{"ExternalInfluenceStrength", kFloat},
          {"EaseInTime", kFloat},
          {"EaseOutTime", kFloat},
          {"VelocityTheshold", kFloat}}},
    };
    // The table is a static local, so the reference stays good after the call and the test can
    // walk it without copying the vectors.
    return table;
}

// Whether the field at `p` holds what `value` says (or, for kinds read back only as set or unset,
// whether it differs from the class default at `fresh`).
::testing::AssertionResult holds(const engine::FieldType& type, const void* p, const void* fresh, const json& value) {
    using K = engine::FieldKind;
    // Streaming into the temporary AssertionFailure gives back a reference to it; the lambda's
    // deduced return type drops that reference and returns a copy, so the result outlives the
    // temporary. Written with "-> auto&" it would dangle. The short word passed in is what the
    // failure message shows.
    auto fail = [](const std::string& why) { return ::testing::AssertionFailure() << why; };
    // The kind is the sole hint of what lies behind the untyped pointer. Each case casts to the
    // C++ type that belongs to its kind, and nothing checks the cast, so a case added here must
    // use exactly the type the field is stored as.
    switch (type.kind) {
    // The file's value is read as a JSON bool. For any other JSON type get<bool> throws, which
    // gtest reports as a failure of the test, so a bool field cannot be given 1 in place of true.
    case K::Bool:
        return *static_cast<const bool*>(p) == value.get<bool>() ? ::testing::AssertionSuccess() : fail("bool");
    // An int field wants a whole number in the table: get<int> takes any JSON number and cuts it,
    // so a 2.75 would be compared as 2.
    case K::Int:
        return *static_cast<const int*>(p) == value.get<int>() ? ::testing::AssertionSuccess() : fail("int");
    // The tolerance is absolute and meant for small values such as 2.75. Neighbouring floats there
    // lie about 0.00000024 apart, so 1e-6 lets through a difference of up to four steps and
    // nothing a wrong value would show. For values in the hundreds the steps are wider than the
    // tolerance and the comparison becomes an exact one.
    case K::Float:
        return std::fabs(*static_cast<const float*>(p) - value.get<float>()) < 1e-6f ? ::testing::AssertionSuccess()
                                                                                     : fail("float");
    // The whole text has to match, case included. The JSON quotes are gone by now:
    // get<std::string> gives the text between them.
    case K::String:
        return *static_cast<const std::string*>(p) == value.get<std::string>() ? ::testing::AssertionSuccess()
                                                                               : fail("string");
    // An optional string tells "not set" from "set to a text", so there are two ways to fail here:
    // no text at all, or a different one.
    case K::OptString: {
        const auto& s = *static_cast<const std::optional<std::string>*>(p);
        // The test for a value comes first and guards the dereference: for an empty optional the
        // && stops there, and the result is a failure and not a read of a string that does not
        // exist.
        return s && *s == value.get<std::string>() ? ::testing::AssertionSuccess() : fail("optional string");
    }
    // The two parts are compared with ==. For [1.5, -2.5] both are exact in a float. The 0.9 of
    // boxColliderSize is not, and it matches because both sides come from the same decimal text;
    // the loader must narrow it to the same float as get<float> does here.
    case K::Vec2: {
        const auto& v = *static_cast<const engine::Vec2*>(p);
        return v.x == value[0].get<float>() && v.y == value[1].get<float>() ? ::testing::AssertionSuccess()
                                                                            : fail("vector");
    }
    // Four channels are read by index from a const value, where nlohmann/json does no bounds
    // check. A colour in the table therefore has to list all four, alpha included, even when the
    // alpha is 1.
    case K::Color: {
        const auto& c = *static_cast<const engine::Color*>(p);
        return c == engine::Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                  value[3].get<float>()}
                   ? ::testing::AssertionSuccess()
                   : fail("colour");
    }
    // The expected mask is built from layer names written here and not from the value passed in.
    // It fits as long as the layer fields of the table take kLayers, with the same two names.
    // Comparing the bits covers both directions: a layer missing and a layer too many.
    case K::LayerMask:
        return static_cast<const engine::LayerMask*>(p)->bits == engine::Layers::mask({"Enemies", "Ground"}).bits
                   ? ::testing::AssertionSuccess()
                   : fail("layer mask");
    // The reference should have been resolved to a live object by the time the scene is loaded; a
    // null one means that the path led nowhere or that the field was not set.
    case K::ObjectRef: {
        const auto& r = *static_cast<const engine::Ref<engine::Object>*>(p);
        // In "Props/Thing" the last slash is at index 5, so substr starts at 6 and gives "Thing".
        // A path without a slash works as well: rfind returns npos, adding 1 wraps it to 0, and
        // the whole path is taken as the name.
        const std::string path = value["ref"].get<std::string>();
        // The reference is tested before its name is asked for, so an unset one ends as the
        // failure "object" and not as a call through null.
        return r && r->name() == path.substr(path.rfind('/') + 1) ? ::testing::AssertionSuccess() : fail("object");
    }
    // Component references differ in C++ type from field to field, so there is no single type to
    // cast to here as there is for objects.
    case K::ComponentRef: {
        // The field's own type knows which kind of reference it holds and hands the target out as
        // a plain Component pointer, null when the reference is empty.
        engine::Component* c = type.refGet(p);
        const std::string path = value["ref"].get<std::string>();
        // The target is known by the object it sits on: for kLight that has to be "Thing". The
        // null test comes first because an empty reference has no owner to ask.
        return c && c->object().name() == path.substr(path.rfind('/') + 1) ? ::testing::AssertionSuccess()
                                                                           : fail("component");
    }
    // Lists are checked by length and then element by element, through the same function with the
    // element's type. A list of any kind handled here, and a list of lists as well, needs no code
    // of its own.
    case K::List: {
        // The length comes first because the loop below runs to the length of the JSON list and
        // fetches the field's elements by index: with a shorter field it would reach past the end.
        // The message gives the length that was found.
        if (type.listSize(p) != value.size()) return fail("list of " + std::to_string(type.listSize(p)));
        for (size_t i = 0; i < value.size(); ++i) {
            // listAt takes a pointer to a non-const list, while this function was handed a const
            // one. The cast only meets that signature; the element is read and not written.
            void* e = type.listAt(const_cast<void*>(p), i);
            // Null slots are set by their count alone; the rest are checked one by one.
            if (value[i].is_null()) continue;
            // An element has no counterpart in a default object, whose list may well be empty, so
            // null goes in as its default. The asset branch is the one that looks at it, and there
            // null means that the list's length has to do.
            auto r = holds(*type.element, e, nullptr, value[i]);
            // The index is added to the element's own reason. If the second entry of kObjects came
            // out wrong, the message would read "object in element 1", counting from 0.
            if (!r) return r << " in element " << i;
        }
        // Reached when no element failed, and also for an empty JSON list once the field's list is
        // found to be empty.
        return ::testing::AssertionSuccess();
    }
    // Kinds registered beyond the built-in ones share this one FieldKind and are told apart by
    // their name. The names are compared as text, so they must match the registered spelling, such
    // as the capital in "Sound" and "Dialogue".
    case K::Extension:
        // A template field keeps the path it was given, so the path is compared as text and the
        // template need not be instantiated.
        if (type.extension == "template")
            return static_cast<const engine::TemplateRef*>(p)->path() == value["template"].get<std::string>()
                       ? ::testing::AssertionSuccess()
                       : fail("template");
        // The record's name must be the one from the file, and its clip must be held. For
        // creditsMusic that means the name "credits" and a clip loaded from "Audio/beep".
        if (type.extension == "Sound")
            return static_cast<const game::Sound*>(p)->name == value["name"].get<std::string>() &&
                           static_cast<const game::Sound*>(p)->clip
                       ? ::testing::AssertionSuccess()
                       : fail("sound record");
        // The curve is checked by its number of keys. Mine's curve lists two keys, [0, 0, 0, 0]
        // and [1, 2, 0, 0], so the field has to hold two.
        if (type.extension == "curve")
            return static_cast<const engine::Curve*>(p)->keys().size() == value["keys"].size()
                       ? ::testing::AssertionSuccess()
                       : fail("curve");
        if (type.extension == "Dialogue") return ::testing::AssertionSuccess(); // its list's count tells
        // The type of asset is not known from the field's kind, so the handle cannot be cast and
        // asked what it holds. Setting its bytes against those of a default object's handle
        // answers the one question left: whether anything was loaded into it.
        if (type.extension == "asset") {
            // A shared asset handle is empty by default; any held asset changes its bytes.
            if (!fresh) return ::testing::AssertionSuccess();
            // Both handles are seen as the raw bytes of a shared_ptr. In the common standard
            // libraries its size does not depend on what it points to, so int can stand for any
            // asset type. Two empty handles are equal byte for byte, memcmp gives 0 and the field
            // fails; a held asset brings non-null pointers and passes.
            return std::memcmp(p, fresh, sizeof(std::shared_ptr<int>)) != 0 ? ::testing::AssertionSuccess()
                                                                            : fail("asset");
        }
        // A newly registered extension ends up here and fails by name until it gets a branch
        // above. Returning success instead would let its fields pass without being looked at.
        return fail("no read-back for " + type.extension);
    // The same holds for a FieldKind that has no case: the field fails with the name of its type,
    // so a gap in this function shows as soon as the table uses that kind.
    default:
        return fail("no read-back for " + type.typeName);
    }
}

// Writes one file of the test's data tree. The text replaces whatever the file held before.
void write(const fs::path& file, const std::string& text) {
    // The folders above the file are made on demand, so the callers can name paths such as
    // templates/Test/Thing.json in any order. Folders that already exist are no error.
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement. The text is thus flushed
    // to the file before write returns, which matters because the test loads the scene right after
    // writing it.
    std::ofstream(file) << text;
}

// Holds a small data tree of its own in the temp folder: the shipped project file, and one tiny
// file for each asset and template the table names. The constructor writes what all the types
// share; the test then adds one scene per type.
class SceneSetFields : public ::testing::Test {
protected:
    SceneSetFields() {
        // This has to come before the test's first lookup: the registry can find a component by
        // name, and create a default one, only once its type is registered.
        gamekit::registerGameTypes();
        // The game keeps state in globals that outlive a test. Resetting them here and again in
        // the destructor keeps this test apart from the ones that run before and after it in the
        // same process.
        gamekit::resetGlobals();
        // root_ is declared at the end of the class but is already set here: members get their
        // initializers before the constructor's body runs, wherever they stand in the class.
        const fs::path& root = root_;
        // Clears what an earlier run may have left under the same process id. A folder that does
        // not exist is no error.
        fs::remove_all(root);
        // The project file is the shipped one and not a made-up one, so the application starts
        // from the game's real project settings while the assets come from this tree.
        write(root / "project.json", readShipped("project.json"));
        // Together with the files that follow, this answers the asset paths in the constants at
        // the top. The contents are kept as small as they can be, since the test asks whether a
        // field holds the asset and not what is in it.
        write(root / "resources/Sprites/square.json", R"({"size": [1, 1]})");
        write(root / "resources/Materials/flash.json", R"({"floats": {"_IsHit": 0}})");
        write(root / "resources/Audio/beep.json", R"({"length": 1})");
        write(root / "resources/Physics/slip.json", R"({"friction": 0, "bounce": 0})");
        write(root / "resources/Animations/Small.json",
              R"({"name": "Small", "parameters": [], "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
        // Found through the path "Test/Thing". A name is all it needs, because the test compares a
        // template field by its path.
        write(root / "templates/Test/Thing.json", R"({"name": "Thing"})");
    }
    // Runs after a failed assertion too, so the temp folder and the globals are cleaned up in that
    // case as well.
    ~SceneSetFields() override {
        gamekit::resetGlobals();
        // With an error_code remove_all reports trouble there and does not throw. An exception
        // leaving a destructor would end the whole test program, and a leftover temp folder is not
        // worth that. The constructor uses the throwing form, since the test cannot do without its
        // folder.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Static because it needs nothing from the fixture; the constructor uses it to copy a shipped
    // file into the tree.
    static std::string readShipped(const std::string& name) {
        std::ifstream in(fs::path(PLATFORMER_DATA_DIR) / name);
        // istreambuf_iterator reads the raw characters, spaces and line ends included, where an
        // istream_iterator would skip white space. A file that could not be opened yields an empty
        // text here and no exception.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A scene with the component and every listed field, on an inactive object so that nothing but the
    // loading runs, and the objects and components its references point at.
    std::string sceneFor(const TypeFields& t) {
        // Started as an explicit object, because a default json is null: an entry without any
        // fields would otherwise write "fields": null into the scene and not an empty object.
        json fields = json::object();
        for (const Field& f : t.fields)
            fields[f.name] = json::parse(f.value);
        // Builds one target for the references. "Thing" and "Other" get the same components, so a
        // reference of any listed type can point at either of them.
        auto props = [](const char* name) {
            json components = json::array();
            // Each component type that a reference in the table names has to be in this list.
            // StopGiantRock's lever, for one, points at a Lever on "Thing"; without "Lever" here
            // it would have nothing to point at. One of each is enough, since a reference gives
            // just the object and the type.
            for (const char* c : {"SoundSource",    "Light",           "SpriteView",
                                  "TextView",       "Particles",       "Canvas",
                                  "ImageView",      "CapsuleCollider", "PolygonCollider",
                                  "Line",           "Lever",           "ShurikenThrower",
                                  "OneWayPlatform", "WaterSurface",    "Body",
                                  "Weight",         "StateAnimator",   "NavigatorUIController",
                                  "SelectedMenu",   "EdgeCollider",    "ProjectilePools",
                                  "FadeCanvas",     "Button",          "BoxCollider"})
                components.push_back({{"type", c}});
            // nlohmann/json reads a braced list whose entries are all pairs starting with a string
            // as an object, so these two pairs become an object with "name" and "components".
            return json{{"name", name}, {"components", components}};
        };
        // The braces decide between array and object, so keep their number when editing. The one
        // component of "Target" sits in an extra pair, which makes "components" an array of one;
        // without it the two pairs inside would turn "components" itself into an object. "Props"
        // is a root with two children, which is what gives the paths "Props/Thing" and
        // "Props/Other".
        json scene = {
            {"objects",
             {{{"name", "Target"}, {"active", false}, {"components", {{{"type", t.type}, {"fields", fields}}}}},
              {{"name", "Props"}, {"active", false}, {"children", {props("Thing"), props("Other")}}}}}};
        // Indented by two spaces, so that a scene written here can be read by eye while looking
        // into a failure.
        return scene.dump(2);
    }

    // Every logged line, for the failure message.
    static std::string linesOf(const engine::LogCapture& log) {
        std::string out;
        for (const engine::LogLine& l : log.lines())
            out += l.text + "\n";
        return out;
    }

    // The process id keeps test programs that run at the same time out of each other's folders;
    // one shared name would let one of them delete the files another is still loading.
    const fs::path root_ = fs::temp_directory_path() / ("scene_fields_" + std::to_string(::getpid()));
};

// A single test goes through all the types. A failed ASSERT leaves the whole test, so the types
// after it are not tried in that run; a failed EXPECT on a field's value is noted and the loop
// goes on to the next field and type.
TEST_F(SceneSetFields, ASceneFileSetsEveryFieldThePartsLeaveToTheScene) {
    for (const TypeFields& t : sceneSetFields()) {
        // Adds the type's name to any failure reported during this pass. Without it a message from
        // the shared code below would not tell which of the many types it is about.
        SCOPED_TRACE(t.type);
        // Kept for the whole pass: the same TypeInfo later picks the component out of the loaded
        // object, creates the default one and looks up the fields.
        const engine::TypeInfo* info = engine::TypeRegistry::instance().find(t.type);
        ASSERT_NE(info, nullptr) << "not a registered component";
        // The file has to exist before the load below. Its name without folder and ending is the
        // scene's name: for "Lever" it is scenes/FieldsLever.json, loaded as "FieldsLever".
        write(root_ / "scenes" / (std::string("Fields") + t.type + ".json"), sceneFor(t));

        engine::AppSettings s;
        // Must be set before the application is built from these settings, since this is what
        // points it at the fixture's tree.
        s.dataRoot = root_;
        // A new application for each type, gone at the end of the pass, so no scene, object or
        // loaded asset of one type can stand in for what the next one should have loaded.
        engine::Application app(s);
        // Made after the application and before the load, so it is in place for whatever the
        // loading logs. Being declared later, it is also destroyed before the application.
        engine::LogCapture log;
        // The scene is there when the call returns: the roots are read right below, without a
        // frame being run in between.
        app.world().loadNow(std::string("Fields") + t.type);
        // One logged error is enough to fail the type, even if the values would come out right.
        // All the captured lines go into the message, so the lines around the error can be read
        // along with it.
        ASSERT_EQ(log.count(engine::LogLevel::Error), 0) << linesOf(log);
        // Stays null when the scene did not bring the object, which the assertion after the loop
        // turns into a failure before anything is read through it.
        engine::Object* target = nullptr;
        // sceneFor writes two roots, "Target" and "Props", and only the first carries the
        // component under test. It is picked by name so that the order of the roots does not
        // matter.
        for (engine::Object* root : app.world().roots())
            if (root->name() == "Target") target = root;
        ASSERT_NE(target, nullptr);
        // The references in a scene point at the props, which may carry a component of the very
        // same type: a Lever sits on "Target" and on both props when "Lever" is tested. Looking
        // only at the components of "Target" makes sure that the one with the fields is read.
        engine::Component* loaded = nullptr;
        // The TypeInfo is compared by address, so exactly the type found in the registry counts
        // and not one that merely resembles it.
        for (const auto& c : target->components())
            if (&c->typeInfo() == info) loaded = c.get();
        // Fails when the object loaded but the component on it did not, and keeps the field loop
        // from reading through null.
        ASSERT_NE(loaded, nullptr);
        // A second component straight from the type's factory, with no object and no scene behind
        // it. Its fields show the class defaults, which the asset branch of holds needs to tell a
        // held asset from an empty handle.
        std::unique_ptr<engine::Component> fresh = info->create();

        for (const Field& f : t.fields) {
            // Nested inside the trace for the type, so a failure names both, for example "Lever"
            // and "LeverID".
            SCOPED_TRACE(f.name);
            const engine::FieldInfo* field = info->field(f.name);
            // The assertion guards the next line, which reads through the pointer. It fails when
            // the table names a field that the component's type does not bind.
            ASSERT_NE(field, nullptr) << "not bound";
            // The same field is addressed in both components: in the loaded one to read it, in the
            // default one to compare against. For Lever's LeverID the file said 7, the address is
            // read as an int, and 7 == 7 passes. When holds fails, EXPECT_TRUE prints the reason
            // it returned.
            EXPECT_TRUE(holds(*field->type, field->address(*loaded), field->address(*fresh), json::parse(f.value)));
        }
        // The objects go while the application around them is still whole, before its own
        // destructor runs at the end of the pass. target and loaded point at nothing after this
        // line, so any further check on them belongs above it.
        app.world().destroyAll();
    }
}

} // namespace
