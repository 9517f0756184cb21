/*
 * Opens store pages by adding a package id to the configured address.
 */
#include "game/online/store_page.h"

#include "game/online/plugin_interface.h"
#include "platform/configuration.h"
#include "platform/http.h"
#include "platform/services/url_opener.h"

namespace tobbin {

bool StorePage::IsAvailable() {
    return Http::IsWebAddress(Config().storeUrl);
}

void StorePage::Open(std::string_view packageId) {
    // Nothing is put between the two, so the configured address must end exactly where the id
    // belongs.
    if (IsAvailable()) UrlOpener::Open(Config().storeUrl + Http::Escape(packageId));
}

void StorePage::OpenOwn() {
    Open(PluginInterface::GetPackageName());
}

} // namespace tobbin
