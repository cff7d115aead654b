/*
 * Declares one bridge with an object for each of two networks. The networks send their shares
 * through the bridge, and the bridge passes its notices back to them, so neither works without the
 * extension that holds it.
 */
#pragma once

#include "game/bridges/Bridge.h"

namespace game {

// Hears the outcome of a share: completion, or failure with the text of the notice.
class ITwitterShareNotifier {
public:
    virtual ~ITwitterShareNotifier() = default;
    virtual void onTwitterShareComplete() = 0;
    virtual void onTwitterShareFail(const std::string& error) = 0;
};

class IGooglePlusShareNotifier {
public:
    virtual ~IGooglePlusShareNotifier() = default;
    virtual void onGooglePlusShareComplete() = 0;
    virtual void onGooglePlusShareFail(const std::string& error) = 0;
};

/// Shares on the short-message network. Only the notifier of the latest share hears a result.
class Twitter {
public:
    static constexpr char TWITTER_SHARE_COMPLETE[] = "TWITTER_SHARE_COMPLETE";
    static constexpr char TWITTER_SHARE_FAIL[] = "TWITTER_SHARE_FAIL";

    explicit Twitter(const Bridge& bridge) : _bridge(bridge) {}

    // Only stores the keys. They are sent along with each share, so this has to come before the
    // first one; until then both are empty.
    void init(const std::string& apiKey, const std::string& secretKey);
    // Without a notifier the text is still sent, but the result goes unheard.
    void share(const std::string& text, std::shared_ptr<ITwitterShareNotifier> notifier = {});
    void onNotice(std::string_view code, const std::string& level) const;

private:
    // A reference to the extension that contains this object, so the two end together.
    const Bridge& _bridge;
    std::string _apiKey;
    std::string _secretKey;
    std::shared_ptr<ITwitterShareNotifier> _notifier;
};

/// Shares on the social network, in the same way.
class GooglePlus {
public:
    static constexpr char GOOGLE_PLUS_SHARE_COMPLETE[] = "GOOGLE_PLUS_SHARE_COMPLETE";
    static constexpr char GOOGLE_PLUS_SHARE_FAIL[] = "GOOGLE_PLUS_SHARE_FAIL";

    explicit GooglePlus(const Bridge& bridge) : _bridge(bridge) {}

    void share(const std::string& text, std::shared_ptr<IGooglePlusShareNotifier> notifier = {});
    void onNotice(std::string_view code, const std::string& level) const;

private:
    const Bridge& _bridge;
    std::shared_ptr<IGooglePlusShareNotifier> _notifier;
};

/// The sharing extension, with its two networks.
class Extension : public Bridge {
public:
    static constexpr char CONTEXT_ID[] = "com.lumoragames.vantorraSocial";

    Extension();

    Twitter& twitter() { return _twitter; }
    GooglePlus& googlePlus() { return _googlePlus; }

private:
    void onNotice(const std::string& code, const std::string& level) override;

    // Passing *this during construction works because the Bridge base is complete by then and the
    // constructor only stores the reference.
    Twitter _twitter{*this};
    GooglePlus _googlePlus{*this};
};

} // namespace game
