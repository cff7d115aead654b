/*
 * Manages the life of one save document: create builds it from the parsers, load reads and checks
 * it before handing its sections to the game, and updateState asks the parsers for fresh sections.
 * Parsers and sections are matched by position, except that a lone parser deals with the root
 * itself. Between these calls the document stays in memory, where the derived classes edit it.
 */
#include "game/player/save/SaveBuffor.h"

#include "game/core/data/DataManager.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/player/save/InventorBuffor.h"
#include "game/player/save/MarketBuffor.h"
#include "game/player/save/SceneBuffor.h"
#include "game/player/save/StatsBuffor.h"
#include "game/player/save/WorldMapBuffor.h"

namespace game {

SaveFileSet SaveBuffor::fileSet(const std::string& folder, int mode) {
    return {folder,
            mode == SaveManager::BACKUP_FILES ? "COPY_" : "",
            {StatsBuffor::FILE_NAME, SceneBuffor::FILE_NAME, InventorBuffor::FILE_NAME, MarketBuffor::FILE_NAME,
             WorldMapBuffor::FILE_NAME, GamePlayBuffor::FILE_NAME}};
}

SaveBuffor::SaveBuffor(std::string folder, std::string fileName, std::string rootName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)), _rootName(std::move(rootName)) {}

void SaveBuffor::onDestroy() {
    _sourceXML = {};
    Object::onDestroy();
}

void SaveBuffor::create() {
    _sourceXML = Xml::element(_rootName);
    for (const auto& parser : _parsers)
        parser->prepareSourceXML(_sourceXML);
}

Xml SaveBuffor::read(int mode) const {
    // Any other mode reads nothing, so load then fails and validate is false.
    if (mode != SaveManager::SAVE_FILES && mode != SaveManager::BACKUP_FILES)
        return {};
    const std::string path = fileSet(_folder, mode).currentPath(_fileName);
    const Xml document = DataManager::instance().loadXML(path);
    if (document.name() == _rootName && isSound(document))
        return document;
    log::debug(4, "{} is missing or damaged", path);
    return {};
}

bool SaveBuffor::load(int mode) {
    // The old document is dropped even if reading fails. Only a backup has a fallback; a damaged
    // main file does not lead to the backup.
    _sourceXML = read(mode);
    if (!_sourceXML && mode == SaveManager::BACKUP_FILES)
        _sourceXML = read(SaveManager::SAVE_FILES);
    if (!_sourceXML)
        return false;

    if (_parsers.size() == 1) {
        _parsers.front()->loadToGame(_sourceXML);
        return true;
    }
    // An older file lacks the last sections. They are added first, since loading one section may edit another.
    const int present = std::min(_sourceXML.childCount(), static_cast<int>(_parsers.size()));
    // With four parsers and two sections in the file, sections 2 and 3 are laid out here, and only
    // 0 and 1 are loaded below.
    for (const auto& parser : std::span(_parsers).subspan(present))
        parser->prepareSourceXML(_sourceXML);
    for (int position = 0; position < present; ++position)
        _parsers[position]->loadToGame(_sourceXML.child(position));
    return true;
}

void SaveBuffor::updateState() {
    for (int position = 0; position < static_cast<int>(_parsers.size()); ++position)
        updateSection(position);
}

void SaveBuffor::updateSection(int position) {
    // A parser that returns null leaves its section as it stands.
    const Xml section = _sourceXML ? _parsers[position]->parseToXML() : Xml();
    if (!section)
        return;
    if (_parsers.size() == 1)
        _sourceXML = section;
    else
        _sourceXML.replace(_sourceXML.child(position), section);
}

bool SaveBuffor::beginsWith(const Xml& element, std::span<const std::string_view> names) {
    int position = 0;
    return std::ranges::all_of(names, [&](std::string_view name) { return element.child(position++).name() == name; });
}

int SaveBuffor::addTo(const Xml& element, std::string_view attribute, int change) {
    // Adding as double keeps a sum beyond the int range from overflowing before toInt converts it.
    const int value = toInt(static_cast<double>(element.intAttr(attribute)) + change);
    element.set(attribute, value);
    return value;
}

} // namespace game
