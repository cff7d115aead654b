/*
 * Gives the game-wide events their text names, so that those who raise an event and those who
 * listen for it share one spelling. A misspelled constant fails to compile, whereas a misspelled
 * text typed by hand would just never match.
 */
#pragma once

/// The names of the game-wide events. Only ASSETS_LOAD_COMPLETE carries data.
namespace game::GameEvent {

inline constexpr char INIT_GAME[] = "INIT_GAME";
inline constexpr char CREATE_GAME[] = "CREATE_GAME";
inline constexpr char NO_FLOATING_TEXTS[] = "NO_FLOATING_TEXTS";
inline constexpr char MARKET_DATA_LOADED[] = "MARKET_DATA_LOADED";
inline constexpr char GAME_CREATED[] = "GAME_CREATED";
inline constexpr char GAME_CREATING[] = "GAME_CREATING";
inline constexpr char XML_LOADED[] = "XML_LOADED";
inline constexpr char ASSETS_LOAD_COMPLETE[] = "ASSETS_LOAD_COMPLETE";
// The text of this event and of the next one speaks of the ship, which the short names leave out;
// neither text can be derived from its constant.
inline constexpr char STARTED[] = "shipHasStarted";
inline constexpr char FINISHED[] = "shipHasDone";
inline constexpr char FOCUS_REGAIN[] = "FOCUS_REGAIN";
inline constexpr char FOCUS_LOST[] = "FOCUS_LOST";
inline constexpr char TEXT_LIST_CHANGED[] = "TEXT_LIST_CHANGED";
inline constexpr char TEXT_LIST_CREATED[] = "TEXT_LIST_CREATED";
inline constexpr char MENU[] = "MENU";
inline constexpr char HINT[] = "HINT";
inline constexpr char MAGNIFIER[] = "MAGNIFIER";
inline constexpr char MARKET_ITEM_CONTENT_SHOWING[] = "MARKET_ITEM_CONTENT_SHOWING";
inline constexpr char MARKET_ITEM_ICON_SHOWING[] = "MARKET_ITEM_ICON_SHOWING";
inline constexpr char MARKET_UPDATE[] = "MARKET_UPDATE";
inline constexpr char DESTINATION_REACHED[] = "DESTINATION_REACHED";
inline constexpr char MOVEMENT_STOPPED[] = "MOVEMENT_STOPPED";
inline constexpr char SAVE_GAME[] = "SAVE_GAME";
inline constexpr char COMBO_SHOW[] = "COMBO_SHOW";
inline constexpr char COMBO_RESET[] = "COMBO_RESET";
// The screen being switched to raises this when it is ready. Until then `GameManager` keeps the
// old screen up and reports that it is switching.
inline constexpr char DATA_LOADED[] = "DATA_LOADED";
inline constexpr char UPDATE_INVENTORY_ITEM[] = "UPDATE_INVENTORY_ITEM";
inline constexpr char MESSAGE_WINDOW_CLOSED[] = "MESSAGE_WINDOW_CLISED";
inline constexpr char SPECIAL_ITEM_ACTIVATED[] = "SPECIAL_ITEM_ACTIVATED";
inline constexpr char OBJECT_DESTORYED[] = "OBJECT_DESTORYED";

} // namespace game::GameEvent
