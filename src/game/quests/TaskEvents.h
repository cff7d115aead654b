#pragma once

/// The kinds of quest task, which are also what progress reports are addressed to, and the states a task reports.
namespace game::TaskEvents {

inline constexpr char RESOURCES_EVENT[] = "resources";
inline constexpr char ITEMS_EVENT[] = "items";
inline constexpr char SPECIAL_ITEMS_EVENT[] = "specialItems";
inline constexpr char BUILDINGS_NEW_BUILD[] = "buildings_new_build";
inline constexpr char BUILDINGS_NEW[] = "buildings_new";
inline constexpr char BUILDINGS_NEW_UPGRADE[] = "buildings_new_upgrade";
inline constexpr char BUILDINGS_QUANTITY[] = "buildings_quantity";
inline constexpr char SHIP_EVENT[] = "ship";
inline constexpr char OBJECT_EVENT[] = "objects";
inline constexpr char HO_EVENT[] = "scenes";
inline constexpr char MG_EVENT[] = "minigames";
inline constexpr char ISLAND_EVENT[] = "islands";
inline constexpr char MG_ISLAND_EVENT[] = "mg_islands";
inline constexpr char GROUP_RESOURCES[] = "groupResources";
inline constexpr char GROUP_DECORS[] = "groupDecors";
inline constexpr char GROUP_FEEDING[] = "groupFeeding";

inline constexpr char TASK_FINISHED[] = "finished";
inline constexpr char TASK_PROGRESS[] = "progress";
/// A finished task has fallen below its target again.
inline constexpr char TASK_STATE_CHANGE[] = "taskStateChanged";

} // namespace game::TaskEvents
