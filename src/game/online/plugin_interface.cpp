/*
 * Creates the lasting objects behind the plugin interface on demand and answers lookups in the
 * "Keys" resource. The lookups share one parsed tree, which KeyAt loads when it is needed and then
 * walks by path.
 */
#include "game/online/plugin_interface.h"

#include "engine/resources/resources.h"
#include "game/foundation/text/text.h"
#include "game/online/native/native_bridge.h"
#include "platform/configuration.h"

namespace tobbin {
namespace {

template <class T>
T& MakeLasting(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

JsonNode& Keys() {
    static JsonNode keys;
    return keys;
}

// For "BaseLibrary/AndroidPackage" it steps into "BaseLibrary" and then into "AndroidPackage".
// Loading depends on the tree testing false, not on a flag for the first use.
JsonNode KeyAt(std::string_view path) {
    if (!Keys()) PluginInterface::LoadKeys();
    JsonNode node = Keys();
    for (const std::string& name : Split(path, '/')) node = node[name];
    return node;
}

} // namespace

Ref<PluginInterface::GoogleAds> PluginInterface::GoogleAdsInstance() {
    static Ref<GoogleAds> instance;
    // Tests the reference itself, so another object is made if it is ever found empty.
    if (!instance) instance = MakeLasting<GoogleAds>("GoogleAdManager");
    return instance;
}

Ref<PluginInterface::NativeManager> PluginInterface::NativeInstance() {
    static Ref<NativeManager> instance;
    if (!instance) instance = MakeLasting<NativeManagerAndroid>("QVNativeManager");
    return instance;
}

PluginInterfaceAndroid& PluginInterface::Instance() {
    static PluginInterfaceAndroid bridge;
    return bridge;
}

void PluginInterface::LoadKeys() {
    // A missing resource is parsed as an empty object.
    Keys() = JsonNode::TryParse(Resources::LoadText("Keys").value_or("{}"));
}

std::string PluginInterface::GetKey(std::string_view path) {
    return KeyAt(path).Text();
}

JsonNode PluginInterface::GetArray(std::string_view path) {
    const JsonNode node = KeyAt(path);
    // A value of another kind is replaced by an empty node, so callers never get, say, a text
    // node.
    return node.IsArray() ? node : JsonNode();
}

std::string PluginInterface::GetPackageName() {
    return Config().packageId.empty() ? GetKey("BaseLibrary/AndroidPackage") : Config().packageId;
}

} // namespace tobbin
