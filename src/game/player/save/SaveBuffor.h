#pragma once

#include "game/Prelude.h"
#include "game/core/Observable.h"
#include "game/player/save/SaveFileSet.h"
#include "game/player/save/Writable.h"

namespace game {

/// One save file as a live document, which the game reads and edits in place. With several parsers, parser i owns child
/// i of the root. `SaveManager` does the writing, since the files only make sense as a set.
class SaveBuffor : public Object, public Observable {
public:
    /// The main files (`SaveManager::SAVE_FILES`) or the backups of a profile's folder.
    static SaveFileSet fileSet(const std::string& folder, int mode);

    /// Null until it is created or loaded.
    const Xml& sourceXML() const { return _sourceXML; }
    const std::string& sourceXmlName() const { return _fileName; }

    /// Makes the document of a new profile.
    virtual void create();
    /// Reads the main file or the backup into the game. A backup that is not sound gives way to the main file.
    bool load(int mode);
    /// Whether that file parses and holds what its readers need.
    bool validate(int mode) const { return static_cast<bool>(read(mode)); }
    /// Brings the sections that are built from the game up to date.
    void updateState();

protected:
    SaveBuffor(std::string folder, std::string fileName, std::string rootName);

    template <class Parser>
    void addParser() {
        _parsers.push_back(std::make_unique<Parser>());
    }
    /// Whether a document with the right root has the shape that its readers rely on.
    virtual bool isSound(const Xml& /*document*/) const { return true; }
    Writable& parser(int position) const { return *_parsers[position]; }
    void updateSection(int position);
    void onDestroy() override;

    /// Whether the first children of an element bear these names.
    static bool beginsWith(const Xml& element, std::span<const std::string_view> names);
    /// Changes a whole number that an attribute holds, and gives the new one.
    static int addTo(const Xml& element, std::string_view attribute, int change);

private:
    Xml read(int mode) const;

    std::string _folder;
    std::string _fileName;
    std::string _rootName;
    Xml _sourceXML;
    std::vector<std::unique_ptr<Writable>> _parsers;
};

} // namespace game
