#pragma once

#include "game/Prelude.h"
#include "game/core/graphics/LibraryLease.h"

namespace game {

class GameTextSprite;
class QuestWindow;
class Task;

/// One row of the quest window: a task's picture, description and progress, and until it is done its shortcuts to the
/// market, to the place where it is done, or past it for guineas.
class QuestWindowTask : public Sprite {
public:
    QuestWindowTask(Task* task, QuestWindow* window);

    /// Shows the task's present progress.
    void updateTask();

protected:
    void setUp() override;

private:
    void startLoadingIcon();
    std::string iconName(const std::string& given) const;
    void showIcon(const std::string& name);
    void addPlaceMark(Rect icon);

    void addButtons();
    void addShortcut();
    void addRowButton(const std::string& pictures, std::string_view textId, std::optional<int> price,
                      std::function<void()> action);
    void arrangeButtons();
    void skipFor();

    Ref<Task> _task;
    Weak<QuestWindow> _window;
    /// The task's row in the quest data.
    Xml _row;
    LibraryLease _iconLibrary;
    Ref<Sprite> _iconBox;
    Ref<Sprite> _progress;
    Ref<Sprite> _buttons;
    Ref<Bitmap> _doneMark;
};

} // namespace game
