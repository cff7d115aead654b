#pragma once

#include "game/bridges/expansion/GoogleConnecter.h"

namespace game {

class ExpansionWindow;
class Menu;

/// Leads from the bare start menu to its first window: it has the expansion archives downloaded if need be, then
/// validated, and registers them as sources of libraries. A window shows only when there is something to say.
class ExpansionCheck : public Object {
public:
    explicit ExpansionCheck(Menu* menu);

    void startUpdate();

protected:
    void setUp() override;

private:
    void onDownloadNotRequired();
    void onDownloadRequired();
    void onDownloadStarted();
    void onProgress(GoogleConnecterEvent& notice);
    void onStateChanged(GoogleConnecterEvent& notice);
    void onDownloadCompleted();
    void onDownloadFailed(GoogleConnecterEvent& notice);
    void onValidationFailed(GoogleConnecterEvent& notice);
    void onValidationCompleted(GoogleConnecterEvent& notice);

    void listenToDownload();
    void stopListening(std::initializer_list<std::string_view> codes);
    ExpansionWindow& window();
    void showFailure(std::string_view headerId);
    void openMenu(const GoogleConnecterEvent::Result& archives);

    Weak<Menu> _menu;
    Ref<GoogleConnecter> _connecter;
    Ref<ExpansionWindow> _window;
};

} // namespace game
