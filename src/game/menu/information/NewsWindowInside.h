#pragma once

#include "game/menu/information/InformationWindowInside.h"

namespace game {

class NewsIconsPanel;
class NewsWindowContent;

/// The news: one entry of "News.xml" at a time, under a carousel of their icons. It does not wrap round, and the frame
/// takes no clicks while it steps.
class NewsWindowInside : public InformationWindowInside {
public:
    explicit NewsWindowInside(InformationWindow* window);

    bool switchContent(int direction) override;

    int currentContentId() const { return _currentContentId; }

private:
    void addContent() override;
    void removeContent() override;
    void onSwitchFinished();

    std::vector<Xml> _contentXML;
    int _currentContentId = 0;
    Ref<Sprite> _insideTop;
    Ref<NewsWindowContent> _windowContent;
    Ref<NewsIconsPanel> _windowPanel;
};

} // namespace game
