/*
 * Holds the numbers and short texts that the game's code refers to by name, grouped by subject.
 * They are inline constexpr, so each name is one object across the program, and a changed value
 * reaches only code that is compiled again. Nothing ties a value to its kind: numbers are plain
 * int or double and codes are plain char arrays, so the compiler accepts a constant from the wrong
 * group. The action queue's length stands apart as a function returning a reference, since it has
 * to change while the game runs.
 */
#pragma once

/// Game-wide named values. Times are in seconds unless a section says otherwise. Codes are compared only within their
/// own group, so "s" can be a stone, a shore and a stone drop. Addresses and keys of outside services are settings.
namespace game::Constants {

// Screens and map counts
inline constexpr int GAME_SCENE_ON = 0;
// The screen codes run from 0 to 3. `GameManager` starts its record of the current screen at 0,
// which is GAME_SCENE_ON, so it reads as the island before the first switch.
inline constexpr int GAME_MAP_ON = 1;
inline constexpr int ADVENTURE_SCENE_ON = 2;
inline constexpr int HOFD_SCENE_ON = 3;
inline constexpr char HOFD_GAME_TYPE[] = "islands";
inline constexpr char MG_GAME_TYPE[] = "minigames";
inline constexpr int ISLANDS_NUMBER = 8;
inline constexpr int MINIGAMES_MAP_NUMBER = 1;
inline constexpr int SCENES_AMOUNT = 6;
inline constexpr int ANCHORS_LIMIT = 4;
inline constexpr int SMALL_CLOUDS_NUMBER = 3;
inline constexpr int PIRATE_FLAG_Zindex = 7;

// Layout and texts
inline constexpr int DEFAULT_WIDTH = 1280;
// 1280 by 752 is a ratio of about 1.70, so a 16:9 stage is relatively wider.
// `GameManager::addLoader` scales by the width alone: a stage 1920 wide gives 1920 / 1280 = 1.5,
// whatever its height.
inline constexpr int DEFAULT_HEIGHT = 752;
inline constexpr int WINDOW_TOP_OFFSET = 60;
inline constexpr double POP_UP_SHOW_TIME = 1;
inline constexpr int LP_SIZE = 110;
inline constexpr int LP_X_POS = 6;
inline constexpr int LP_Y_OFFSET = 10;
inline constexpr char LP_INFORMATION[] = "information";
inline constexpr double ANCHORS_X_OFFSET = -10;
inline constexpr double ANCHORS_Y_OFFSET = 3;
inline constexpr char BIG_ICO[] = "big_picture_window";
inline constexpr char USE_DEFAULT_FONT[] = "-1";
inline constexpr char USE_ERROR_FONT[] = "-2";
inline constexpr int MAX_CHAR_NAME = 10;

// Game clock: periods in seconds, and timer ids
inline constexpr int TIMER_MANAGER_SENSOR = 1;
inline constexpr int AUTOSAVE_DELAY = 300;
// The timer ids from 0 to 3 are labels, not periods. They must stay distinct, or two timers could
// not be told apart.
inline constexpr int FOOD_TIMER_ID = 0;
inline constexpr int ENERGY_TIMER_ID = 1;
inline constexpr int RESOURCE_TIMER_ID = 2;
inline constexpr int WAVES_TIMER_ID = 3;
inline constexpr int TOOLTIP_TIME = 15;
inline constexpr int QUEST_ARROW_TIME = 5;
inline constexpr int BOTTLES_TIME_DELAY = 10;
inline constexpr int WAVES_TIME_DELAY = 3;
inline constexpr int NEW_RESOURCES_TIME = 120;
inline constexpr int NEW_RESOURCES_TIME_DELAY = 15;
inline constexpr int TT_STOP_TIME = 30;
inline constexpr int TT_ANIMATION_TIME = 10;
inline constexpr int HO_PUNISH_WINDOW = 5;

// Player limits and regeneration
inline constexpr int ENERGY_UPDATE_TIMER = 180;
// One point for each 180 seconds makes 20 an hour, so 15 points take 45 minutes and 30 take an
// hour and a half.
inline constexpr int ENERGY_UPDATE_VALUE = 1;
inline constexpr int FOOD_UPDATE_TIMER = 360;
inline constexpr int FOOD_UPDATE_VALUE = 1;
inline constexpr int EXPERIENCE_START_LIMIT = 30;
inline constexpr int REPUTATION_GLOBAL_LIMIT = 999999;
inline constexpr int ENERGY_START_LIMIT = 15;
inline constexpr int ENERGY_GLOBAL_LIMIT = 30;
inline constexpr int FOOD_START_LIMIT = 10;
inline constexpr int FOOD_GLOBAL_LIMIT = 150;
inline constexpr int FOOD_LEVEL_VALUE = 5;
inline constexpr int ENERGY_LEVELUP_VALUE = 1;
inline constexpr int LEVEL_UP_ICONS = 4;
inline constexpr int ITEMS_QUANTITY = 5;
inline constexpr int SHARE_REWARD_AMOUNT_LIMIT = 2;
inline constexpr int SHARE_REWARD_SIZE = 1;
// Both start indices have to lie inside the grid of SCENE_SIZE_I by SCENE_SIZE_J. Counted from 0,
// its indices end at 49, so 44 and 10 fit.
inline constexpr int PLAYER_START_I_SECTOR = 44;
inline constexpr int PLAYER_START_J_SECTOR = 10;
inline constexpr int DAILY_REWARDS_COUNT = 7;
inline constexpr int HUD_MIN_ENERGY = 4;
inline constexpr int HUD_MIN_FOOD = 6;
inline constexpr int HUD_MIN_COINS = 101;
inline constexpr int HUD_MIN_DONGS = 6;
inline constexpr int HUD_TOP_VISIBLE_TIME = 3;
inline constexpr int HUD_NO_OBJECT_ACTION = 0;
inline constexpr int HUD_MOVE_OBJECT = 1;
inline constexpr int HUD_ROTATE_OBJECT = 2;
inline constexpr int HUD_SELL_OBJECT = 3;

// Price type ids, price kinds and fixed prices
inline constexpr int MARKET_GOLD = 0;
// The price type ids run from 0 to 13 without a gap. Because gold is 0, an id left at zero reads
// as gold and not as missing.
inline constexpr int MARKET_MONEY = 1;
inline constexpr int MARKET_UNLOCK = 2;
inline constexpr int MARKET_STONE = 3;
inline constexpr int MARKET_WOOD = 4;
inline constexpr int MARKET_STONE_BLOCK = 5;
inline constexpr int MARKET_WOOD_PLANK = 6;
inline constexpr int MARKET_LINEN = 7;
inline constexpr int MARKET_ROPE = 8;
inline constexpr int MARKET_CLOTH = 9;
inline constexpr int MARKET_DOLLAR = 10;
inline constexpr int MARKET_CANON = 11;
inline constexpr int MARKET_CRYSTAL = 12;
inline constexpr int MARKET_METAL = 13;
// The price kinds start again at 0, so 1 is money as a type id but an unlock as a kind. Both are
// plain int, and swapping two such arguments still compiles.
inline constexpr int PRICE_UPGRADE = 0;
inline constexpr int PRICE_UNLOCK = 1;
inline constexpr int PRICE_CURRENT = 2;
// As a double it turns a whole price into a fraction: 25 * 0.5 is 12.5, and converting that to int
// cuts it to 12.
inline constexpr double PRICE_SELL_MULTIPLE = 0.5;
inline constexpr int ACTION_DONG_PRICE = 10;
inline constexpr int SHOW_ME_FOR_PRICE = 1;

// Island grid and life
inline constexpr int SCENE_SIZE_I = 50;
// 50 by 50 makes 2500 cells. `Game` hands the same pair to the camera and to the island, so both
// work with one grid size.
inline constexpr int SCENE_SIZE_J = 50;
inline constexpr int MAX_TREES = 115;
inline constexpr int MAX_STONES = 180;
inline constexpr int MAX_PLANTS = 232;
inline constexpr int STONES_MAX_SIZE = 1;
inline constexpr int STONES_MAX_HEIGHT = 1;
inline constexpr int STONES_MAX_WIDTH = 1;
inline constexpr int MAX_WAVES = 5;
inline constexpr int WAVE_LOOPS = 3;
inline constexpr double WAVE_TIME = 1.6;
inline constexpr int MAX_ANIMALS = 2;
inline constexpr int PIRATES_NUMBER = 12;
inline constexpr int PIRATE_RANGE = 2;
inline constexpr double DISPLAY_OBJECT_BREAK = 100;
inline constexpr int CAMERA_SPEED = 4;
inline constexpr double SCENE_START_MOVING_RANGE_X = 0.15;
inline constexpr double SCENE_START_MOVING_RANGE_Y = 0.25;
inline constexpr double SCENE_MOVING_VELOCITY_X = 20;
inline constexpr double SCENE_MOVING_VELOCITY_Y = 20;
inline constexpr int RANDOM_ACTION_DELAY_TIME = 30;
inline constexpr double HOFD_CLICK_OFFSET = 8;

// Object type codes
inline constexpr char SURFACE[] = "g";
// These codes are char arrays, so == between two of them compares addresses and not text. One side
// has to be a std::string or std::string_view for the characters to be compared.
inline constexpr char TREES[] = "t";
inline constexpr char PLANTS[] = "p";
inline constexpr char STONES[] = "s";
// Some codes begin with another one: "bs" and "bp" with "b", "da" with "d", "shcs" with "sh".
// Compare whole strings, because a test of the first letter would take a big stone for a building.
inline constexpr char BIG_STONES[] = "bs";
inline constexpr char ROADS[] = "r";
inline constexpr char DECORATIONS[] = "d";
inline constexpr char ANIMATED_DECORATIONS[] = "da";
inline constexpr char BUILDINGS[] = "b";
// "sb" is also DROP_STONEBLOCK, and SHIPYARD's "sp" is also DROP_SPECIAL. A bare code does not
// tell which is meant, so the code that passes it on has to know its group.
inline constexpr char SPECIAL_BUILDINGS[] = "sb";
inline constexpr char PLAYER_BUILDING[] = "bp";
inline constexpr char CITYHALL_BUILDING[] = "rt";
inline constexpr char MINIGAME_BUILDINGS[] = "mg";
inline constexpr char SHIPYARD[] = "sp";
inline constexpr char SHIPYARD_SHIP[] = "sh";
inline constexpr char SHIPYARD_SHIP_CS[] = "shcs";
inline constexpr char CONTROL_OBJECT[] = "gco";
inline constexpr char TOWER_OBJECT[] = "tb";
inline constexpr char SPECIAL_ITEMS[] = "si";

// Ground codes
inline constexpr char WATER[] = "w";
inline constexpr char WATER_SHORELINE[] = "ws";
inline constexpr char SHORELINE[] = "s";
inline constexpr char GROUND_SHORELINE[] = "gs";
inline constexpr char GROUND[] = "g";

// Buildings (work-bar durations in milliseconds)
inline constexpr int MAX_CONSTRUCTIONS_LVLS = 3;
inline constexpr int MAX_UPGRADES_LVLS = 2;
inline constexpr int MAX_DECORCONSTRUCTIONS_LVLS = 1;
// The meaning of 1 depends on the prefix: working for WS, fed for WF, ready for RS. In the same
// three groups 0 is not working, hungry and not ready.
inline constexpr int WS_NOT_WORKING = 0;
inline constexpr int WS_WORKING = 1;
inline constexpr int WS_FINISHED = 2;
inline constexpr int WF_HUNGRY = 0;
inline constexpr int WF_FED = 1;
inline constexpr int RS_NOT_READY = 0;
inline constexpr int RS_READY = 1;
// 2400 milliseconds is 2.4 seconds. The five work bars share this value but not a constant, so
// changing one leaves the other four as they are.
inline constexpr double CUTTING_TREE_DURATION = 2400;
inline constexpr double MINING_STONE_DURATION = 2400;
inline constexpr double CREATING_BUILDING_DURATION = 2400;
inline constexpr double COLLECTING_DURATION = 2400;
inline constexpr double FEEDING_DURATION = 2400;
inline constexpr int FEEDING_COST = 10;
inline constexpr double INHABITANT_VALUE = 2;
inline constexpr double REWARD_MULTIPLER = 250;
inline constexpr double REWARD_MINIMUM = 100;
inline constexpr double REWARD_MAX_1 = 50000;
inline constexpr double REWARD_MAX_2 = 75000;
inline constexpr double REWARD_MAX_3 = 100000;
// This is a time of two minutes, while the three constants after it are costs. All four are 120 by
// value only, so change them by name, not by replacing the number.
inline constexpr int FOOD_PRODUCE_TIME = 120;
inline constexpr int FOOD_PRODUCE_COST = 120;
inline constexpr int CREW_FEED_GOLD_COST = 120;
inline constexpr int CREW_FEED_MONEY_COST = 120;
inline constexpr int CEMW_NORMAL_MODE = 0;
inline constexpr int CEMW_WRONG_SHIP_MODE = 1;
inline constexpr int CEMW_LOCKED_ISLAND_MODE = 2;
inline constexpr int CEMW_LOCKED_SCENE_MODE = 3;
inline constexpr int CEMW_CONSTRUCTION_SITE_HOUSE_MODE = 4;
inline constexpr int CEMW_NO_HOUSE_MODE = 5;
inline constexpr int CEMW_HUNGRY_HOUSE_MODE = 6;

// Fragments searched for in item and object names
inline constexpr char ITEM_ROD[] = "_rod_";
// The underscores on both sides are part of the fragment. They keep "_axe_" from being found
// inside "_pickaxe_", where a k stands before the a. A name that ends in "_axe" without the last
// underscore is not found either.
inline constexpr char ITEM_AXE[] = "_axe_";
inline constexpr char ITEM_PICKAXE[] = "_pickaxe_";
inline constexpr char ITEM_HAMMER[] = "_hammer_";
inline constexpr char ITEM_MACHETE[] = "_machete_";
inline constexpr char DECOR_FENCE[] = "_fc_";
inline constexpr char DECOR_STATUE[] = "_st_";
inline constexpr char DECOR_MISC[] = "_ms_";

// Sound repetitions and the start menu's bottle
inline constexpr int HINT_SOUND_LOOPS = 1;
inline constexpr int AXE_SOUND_LOOPS = 3;
inline constexpr int PICKAXE_SOUND_LOOPS = 3;
inline constexpr int MACHETE_SOUND_LOOPS = 3;
inline constexpr int HAMMER_SOUND_LOOPS = 3;
inline constexpr double BOTTLE_TIME = 0.8;
inline constexpr int BOTTLE_LOOPS = 2;

// Drop codes and award types
inline constexpr char DROP_ENERGY[] = "en";
inline constexpr char DROP_EXPERIENCE[] = "exp";
inline constexpr char DROP_REPUTATION[] = "rep";
inline constexpr char DROP_FOOD[] = "fd";
inline constexpr char DROP_GOLD[] = "gld";
inline constexpr char DROP_STONE[] = "s";
inline constexpr char DROP_STONEBLOCK[] = "sb";
inline constexpr char DROP_WOOD[] = "w";
inline constexpr char DROP_WOODPLANK[] = "wp";
inline constexpr char DROP_LINEN[] = "ln";
inline constexpr char DROP_ROPE[] = "rp";
inline constexpr char DROP_CLOTH[] = "cl";
inline constexpr char DROP_CANON[] = "cn";
inline constexpr char DROP_CRYSTAL[] = "cy";
inline constexpr char DROP_METAL[] = "mt";
inline constexpr char DROP_MONEY[] = "mon";
inline constexpr char DROP_ITEM[] = "i";
inline constexpr char DROP_SPECIAL[] = "sp";
// The separator must not occur in a drop code, or splitting at it would cut the code in two; none
// of the codes above contains it. HOFD_NAME_SEPARATOR is the same character in a constant of its
// own.
inline constexpr char DROP_TYPE_SEPARATOR[] = "#";
inline constexpr char ITEMS_AWARD[] = "item";
inline constexpr char RESOURCES_AWARD[] = "resources";
inline constexpr char SCENE_AWARD[] = "scene";
inline constexpr char SPECIAL_AWARD[] = "special";

// Quests, tutorial states and trigger sources
inline constexpr char LINEAR_QUEST[] = "line quest";
inline constexpr char DYNAMIC_QUEST[] = "dynamic quest";
inline constexpr char TUTORIAL_QUEST[] = "tutorial quest";
inline constexpr char TUTORIAL_ACTIVE[] = "active";
inline constexpr char TUTORIAL_DONE[] = "done";
inline constexpr char TUTORIAL_NEW[] = "new";
// The texts of this group can differ from the names: ACTION_TASK_FINISH is "QuestTask" and
// ACTION_SHIP_ACTION is "NewShip". Anything that names a trigger source has to use the text.
inline constexpr char ACTION_LEVEL[] = "ExpLevel";
inline constexpr char ACTION_CURRENT_LEVEL[] = "ExpCurrentLevel";
inline constexpr char ACTION_SPECIAL_ITEM[] = "SpecialItem";
inline constexpr char ACTION_SPECIAL_ITEM_FINISH[] = "SpecialItemFinish";
inline constexpr char ACTION_QUEST_ACTIVE[] = "QuestActive";
inline constexpr char ACTION_QUEST_FINISH[] = "QuestFinish";
inline constexpr char ACTION_TASK_FINISH[] = "QuestTask";
inline constexpr char ACTION_ISLAND_UNLOCK[] = "Island";
// This text contains that of ACTION_ISLAND_UNLOCK, so a search for "Island" would find both, and
// only equality keeps them apart.
inline constexpr char ACTION_MG_ISLAND_UNLOCK[] = "MG_Island";
inline constexpr char ACTION_FIRST_CLICK[] = "FirstClick";
inline constexpr char ACTION_SHIP_ACTION[] = "NewShip";
inline constexpr char ACTION_SHIP_UPGRADE[] = "ShipUpgrade";

// Avatar actions and kinds of placement
inline constexpr char PA_CHOPPING[] = "CHOPPING";
inline constexpr char PA_CUTTING[] = "CUTTING";
inline constexpr char PA_FEEDING[] = "FEEDING";
inline constexpr char PA_COLLECTING[] = "COLLECTING";
inline constexpr char PA_BUILDING[] = "BUILDING";
inline constexpr char PA_MINING[] = "MINING";
inline constexpr char PA_SHIPNAMING[] = "NAMINGSHIP";
inline constexpr char PA_SHIPYARD_REPAIRING[] = "REPAIRING";
inline constexpr char PA_SHIPYARD_UPGRADING[] = "UPGRADING";
inline constexpr char AT_NEW[] = "New";
inline constexpr char AT_MOVE[] = "Move";
inline constexpr char AT_TUTORIAL_NEW[] = "Tutorial_New";

// Tooltips
inline constexpr int TT_COLLECT_TYPE = 0;
inline constexpr int TT_FEED_TYPE = 1;
inline constexpr int TT_REWARD_TYPE = 2;
inline constexpr char TT_FEED_ACTION[] = "tt_feed";
inline constexpr char TT_REWARD_PB_ACTION[] = "tt_reward";
inline constexpr char TT_REWARD_RT_ACTION[] = "tt_townhall";
inline constexpr char TT_SHIP_ACTION[] = "tt_ship";
inline constexpr char TT_SPECIALITEM_ACTION[] = "tt_special_item";

// Hidden-object and find-the-differences scenes (fast-click times and combo durations in milliseconds)
inline constexpr int HO_ITEMS = 6;
inline constexpr int HO_TOTAL_ITEMS = 12;
// In milliseconds, a little over a third of a second, while HO_CLICK_BLOCK_TIME close by is in
// seconds. Convert one of them before comparing or adding the two.
inline constexpr double HO_FAST_CLICK_TIME = 350;
inline constexpr double HO_FAST_BAD_CLICKS_LIMIT = 3;
inline constexpr double HO_CLICK_BLOCK_TIME = 5;
inline constexpr double FD_FAST_CLICK_TIME = 350;
inline constexpr double FD_FAST_BAD_CLICKS_LIMIT = 3;
inline constexpr double FD_CLICK_BLOCK_TIME = 5;
inline constexpr int FD_SNOW_PARTICLES = 50;
inline constexpr int FD_TOTAL_DIFFERENCES = 8;
inline constexpr int FD_OLD_TOTAL_DIFFERENCES = 12;
inline constexpr int FD_COMBO_BONUS = 2;
inline constexpr int FD_COMBO_DURATION = 6000;
inline constexpr int HOFD_PARTICLES = 50;
inline constexpr int HOFD_HINT_PARTICLES = 130;
inline constexpr int HOFD_POINTS_REWARD = 2;
inline constexpr int HOFD_COMBO_BONUS = 2;
inline constexpr int HOFD_COMBO_DURATION = 3500;
inline constexpr int HOFD_HINT_BONUS = 100;
// The punishments are positive numbers, so they take effect by subtraction; added, they would
// reward the mistake.
inline constexpr int HOFD_HINT_PUNISH = 25;
inline constexpr int HOFD_BADCLICK_PUNISH = 5;
inline constexpr double HOFD_PARTICLE_LIFE_TIME = 1;
inline constexpr double HOFD_PARTICLE_MAX_INIT_TIME = 2.5;
inline constexpr double HOFD_TIME_LIMIT = 120;
inline constexpr double HOFD_HINT_PARTICLE_MAX_INIT_TIME = 2.5;
inline constexpr double HOFD_HINT_PARTICLE_LIFE_TIME = 2.5;
inline constexpr double HOFD_PUNISH_TIME = 30;
inline constexpr double HOFD_POINTS_COUNTER = 1;
inline constexpr double HOFD_FOUR_ANCHORS_MULTIPLER = 0.25;
inline constexpr char HOFD_NAME_SEPARATOR[] = "#";

// Mini-games
inline constexpr int MG_COMBO_DURATION = 3500;
inline constexpr int MG_POINTS_REWARD = 2;
inline constexpr int MG_COMBO_BONUS = 2;
inline constexpr double MG_TIME_LIMIT = 120;
inline constexpr double MG_0_HINT_TIME = 2;
inline constexpr double MG_0_EXPLOSION_TIME = 0.5;
inline constexpr double MG_0_COMPLETE_DELAY = 1.5;
inline constexpr int MG_0_1_SPINS = 3;
inline constexpr int MG_0_1_UNCOVERED_ROW = 1;
inline constexpr int MG_0_1_MAX_PROGRESS = 30;
inline constexpr int MG_0_1_ENERGY_REWARD = 30;
inline constexpr int MG_0_1_FOOD_REWARD = 30;
inline constexpr int MG_0_1_EXP_REWARD = 300;
inline constexpr int MG_0_1_REP_REWARD = 200;

// Sources of a share
inline constexpr char SHARE_SOURCE_MENU[] = "menu";
inline constexpr char SHARE_SOURCE_FINISH_QUEST_WINDOW[] = "questFinishWindow";
inline constexpr char SHARE_SOURCE_HO_STATS_WINDOW[] = "hoStatsWindow";
inline constexpr char SHARE_SOURCE_DAILY_WINDOW[] = "dailyWindow";
inline constexpr char SHARE_SOURCE_LEVEL_UP_WINDOW[] = "levelUpWindow";
inline constexpr char SHARE_SOURCE_TUTORIAL_END[] = "tutorialEnd";
inline constexpr char SHARE_SOURCE_UNIQUE_BUILDING_BUILD[] = "uniqueBuildingBuild";

// The label in the corner of the start menu
inline constexpr char VANTORRA_VERSION[] = "GP.1.0.0.(1)";

// Scrambling of the device-wide currency copy. Files written with other values do not read back.
inline constexpr int CODING_MULTIPLIER = 37;
inline constexpr int RANDOM_MULTIPLER = 1000;
// Equal to RANDOM_MULTIPLER but separate from it. Like 37 above, both belong to the format of
// files already written.
inline constexpr int CONST_MULTIPLER = 1000;

/// The length of the avatar's action queue: 5, which a running tutorial lowers to 2 by assigning to it.
int& ACITONS_QUEUE_SIZE();

} // namespace game::Constants
