/*
 * Takes the start-up through the check of the expansion archives, driven by the notices of the
 * service. The answer to startService leads either straight to validation or to a window with a
 * download button; a finished download leads to the same validation. Its success registers the
 * archives and moves the menu on, while a failure of either step leaves a single exit button.
 * Handlers remove the listeners of a step that is over, and _window stays empty until something
 * has to be shown.
 */
#include "game/bridges/expansion/ExpansionCheck.h"

#include "game/bridges/expansion/ExpansionWindow.h"
#include "game/core/Layers.h"
#include "game/core/Shortcuts.h"
#include "game/core/graphics/ZipManager.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

using Notice = GoogleConnecterEvent;

// Places in the window's own coordinates, before its scale. The default x of addButton, 115, lies
// halfway between them: (33 + 197) / 2.
constexpr int DOWNLOAD_BUTTON_X = 33;
constexpr int EXIT_BUTTON_X = 197;

int numberSetting(std::string_view name) {
    return parseInt(app().setting(name));
}

} // namespace

ExpansionCheck::ExpansionCheck(Menu* menu) : _menu(menu), _connecter(make<GoogleConnecter>()) {}

void ExpansionCheck::setUp() {
    // A closed connecter is not started, so no notice would lead on to the menu. It opens at once,
    // and the empty result gives openMenu no archive to register.
    if (!_connecter->isOpen()) {
        log::debug(3, "Without an expansion service the libraries come from the application folder");
        openMenu({});
        return;
    }
    _connecter->init(app().setting("googlePublicKey"), numberSetting("expansionFiles"), numberSetting("mainCode"),
                     numberSetting("mainSize"), numberSetting("patchCode"), numberSetting("patchSize"));
    // The handlers are registered before startService, so that a notice raised during the start
    // finds them. Progress is not among them: listenToDownload adds it.
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_REQUIRED, this, &ExpansionCheck::onDownloadRequired);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_NOT_REQUIRED, this, &ExpansionCheck::onDownloadNotRequired);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_STATE_CHANGED, this, &ExpansionCheck::onStateChanged);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_STARTED, this, &ExpansionCheck::onDownloadStarted);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_COMPLETED, this, &ExpansionCheck::onDownloadCompleted);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_FAILED, this, &ExpansionCheck::onDownloadFailed);
    _connecter->addListener(Notice::VALIDATION_COMPLETED, this, &ExpansionCheck::onValidationCompleted);
    _connecter->addListener(Notice::VALIDATION_FAILED, this, &ExpansionCheck::onValidationFailed);
    _connecter->startService();
}

void ExpansionCheck::startUpdate() {
    listenToDownload();
    _connecter->startUpdate();
}

void ExpansionCheck::onDownloadNotRequired() {
    // The answer is taken once. With both listeners gone, a repeated notice cannot start the
    // validation again or rebuild the buttons.
    stopListening({Notice::SERVICE_DOWNLOAD_REQUIRED, Notice::SERVICE_DOWNLOAD_NOT_REQUIRED});
    _connecter->validateDownloadedFiles();
}

void ExpansionCheck::onDownloadRequired() {
    stopListening({Notice::SERVICE_DOWNLOAD_REQUIRED, Notice::SERVICE_DOWNLOAD_NOT_REQUIRED});
    window().changeHeaderText(textOf("exw_dldreq"));
    window().changeInfoText(textOf("exw_dldreqinfo"));
    window().addButton("btn_download", ExpansionWindow::DOWNLOAD_BUTTON, DOWNLOAD_BUTTON_X);
    window().addButton("btn_exit", ExpansionWindow::EXIT_BUTTON, EXIT_BUTTON_X);
}

void ExpansionCheck::onDownloadStarted() {
    listenToDownload();
    if (_window)
        _window->showProgress();
}

void ExpansionCheck::onProgress(Notice& notice) {
    if (!_window)
        return;
    const auto& progress = std::get<Notice::Progress>(notice.data);
    // A double keeps the division fractional: 30 of 120 gives 25, where two ints would give 0. A
    // total of 0 is shown as 0 instead of being divided by.
    const double total = progress.overallTotal;
    _window->updateProgress(total == 0 ? 0 : toInt(progress.overallProgress / total * 100));
    _window->changeHeaderText(textOf("exw_dld"));
}

void ExpansionCheck::onStateChanged(Notice& notice) {
    if (_window)
        _window->changeInfoText(std::get<std::string>(notice.data));
}

void ExpansionCheck::onDownloadCompleted() {
    // The started notice goes too, since its handler would bring the other three listeners back.
    stopListening({Notice::SERVICE_DOWNLOAD_COMPLETED, Notice::SERVICE_DOWNLOAD_FAILED,
                   Notice::SERVICE_DOWNLOAD_PROGRESS, Notice::SERVICE_DOWNLOAD_STARTED});
    if (_window) {
        _window->changeHeaderText(textOf("exw_dldcmp"));
        _window->updateProgress(100);
    }
    _connecter->validateDownloadedFiles();
}

void ExpansionCheck::onDownloadFailed(Notice& notice) {
    stopListening(
        {Notice::SERVICE_DOWNLOAD_COMPLETED, Notice::SERVICE_DOWNLOAD_FAILED, Notice::SERVICE_DOWNLOAD_PROGRESS});
    // The reason goes to the log alone. The info line keeps its last text, unlike after a failed
    // validation, which shows the reason there.
    log::debug(4, "The download failed: {}", std::get<std::string>(notice.data));
    showFailure("exw_dldfailed");
}

void ExpansionCheck::onValidationFailed(Notice& notice) {
    stopListening({Notice::VALIDATION_COMPLETED, Notice::VALIDATION_FAILED});
    showFailure("exw_valfailed");
    window().changeInfoText(std::get<std::string>(notice.data));
}

void ExpansionCheck::onValidationCompleted(Notice& notice) {
    _connecter->removeListeners(this);
    openMenu(std::get<Notice::Result>(notice.data));
}

void ExpansionCheck::listenToDownload() {
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_FAILED, this, &ExpansionCheck::onDownloadFailed);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_PROGRESS, this, &ExpansionCheck::onProgress);
    _connecter->addListener(Notice::SERVICE_DOWNLOAD_COMPLETED, this, &ExpansionCheck::onDownloadCompleted);
}

void ExpansionCheck::stopListening(std::initializer_list<std::string_view> codes) {
    for (const std::string_view code : codes)
        _connecter->removeListeners(code, this);
}

// Creates the window on the first call and returns the same one afterwards. Handlers that must not
// open a window, such as onProgress, test _window themselves.
ExpansionWindow& ExpansionCheck::window() {
    if (!_window)
        _window = _menu->add<ExpansionWindow>(stage().stageWidth(), stage().stageHeight());
    return *_window;
}

void ExpansionCheck::showFailure(std::string_view headerId) {
    window().changeHeaderText(textOf(headerId));
    // This type also removes the download button and the earlier exit button, so that exit is the
    // only choice left.
    window().addButton("btn_exit", ExpansionWindow::SINGLE_EXIT_BUTTON);
    window().hideProgress();
}

void ExpansionCheck::openMenu(const Notice::Result& archives) {
    // Registered before afterVerification, so that the archives are in place when the menu goes
    // on.
    for (const std::string& path : {archives.main, archives.patch})
        if (!path.empty())
            ZipManager::addZipFile(path);
    if (_window)
        _window->close();
    _menu->afterVerification();
    displayLayers().advertiseLayer()->setVisible(true);
}

} // namespace game
