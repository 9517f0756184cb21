#pragma once

#include "game/foundation/qv_debug.h"
#include "game/foundation/text/json_records.h"
#include "platform/settings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tobbin::QVUtils {

/// A list that raises an event after these five changes, and after no other.
template <class T>
class EventList : public std::vector<T> {
public:
    void Add(T item) {
        this->push_back(std::move(item));
        OnChangeEvent();
    }
    void AddRange(const std::vector<T>& items) {
        this->insert(this->end(), items.begin(), items.end());
        OnChangeEvent();
    }
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(*this, item); found != this->end()) this->erase(found);
        OnChangeEvent();
    }
    void RemoveAt(std::size_t index) { RemoveRange(index, 1); }
    void RemoveRange(std::size_t index, std::size_t count) {
        if (index > this->size() || count > this->size() - index) throw std::out_of_range("EventList::RemoveRange");
        this->erase(this->begin() + index, this->begin() + index + count);
        OnChangeEvent();
    }

    Event<> OnChangeEvent;
};

// Objects that each stand for one key of the settings store. They read it once, and do not see later writes by others.
namespace QVPlayerPrefs {

class QVPref : public Tracked {
public:
    explicit QVPref(std::string key) : m_key(std::move(key)) {}

    bool HasKey() const { return Settings::HasKey(m_key); }

protected:
    /// The stored JSON as a T. Null when there is none, or, with a warning, when it is something else.
    template <class T>
    std::shared_ptr<T> ReadStored() const {
        const std::string_view json = Settings::ViewString(m_key);
        try {
            return json.empty() ? nullptr : std::make_shared<T>(FromJsonNode<T>(JsonNode::Parse(json)));
        } catch (const JsonError& error) {
            EditorDebug::LogWarning("SetUpPref:\"{0}\" of type {1} caught exception:\n{2}", m_key, TypeName(typeid(T)),
                                    error.what());
            return nullptr;
        }
    }

    std::string m_key;
};

/// An int, a float or a text, written through on every change.
template <class T>
class QVPrefValue : public QVPref {
public:
    QVPrefValue(std::string key, T defaultValue) : QVPref(std::move(key)), m_default(std::move(defaultValue)) {
        Log::Info("{}: {}\nDefault:{}", NameFor(m_default), m_key, m_default);
    }

    const T& Value() { return m_data ? *m_data : SetUpPref(); }
    const T& SetUpPref() { return m_data.emplace(Read(m_default)); }
    void SetValue(T value) { Write(m_data.emplace(std::move(value))); }

private:
    static std::string_view NameFor(int) { return "QVPrefInt"; }
    static std::string_view NameFor(float) { return "QVPrefFloat"; }
    static std::string_view NameFor(const std::string&) { return "QVPrefString"; }
    int Read(int fallback) const { return Settings::GetInt(m_key, fallback); }
    float Read(float fallback) const { return Settings::GetFloat(m_key, fallback); }
    std::string Read(const std::string& fallback) const { return Settings::GetString(m_key, fallback); }
    void Write(int value) const { Settings::SetInt(m_key, value); }
    void Write(float value) const { Settings::SetFloat(m_key, value); }
    void Write(const std::string& value) const { Settings::SetString(m_key, value); }

    T m_default;
    std::optional<T> m_data;
};
using QVPrefInt = QVPrefValue<int>;
using QVPrefFloat = QVPrefValue<float>;
using QVPrefString = QVPrefValue<std::string>;

/// A flag, stored as 1 or 0. Any other number reads as false.
class QVPrefBool : public QVPref {
public:
    static bool GetBool(std::string_view key, bool fallback) { return Settings::GetInt(key, fallback ? 1 : 0) == 1; }
    static void SetBool(std::string_view key, bool value) { Settings::SetInt(key, value ? 1 : 0); }

    QVPrefBool(std::string key, bool defaultValue) : QVPref(std::move(key)), m_default(defaultValue) {}

    bool Value() { return m_data ? *m_data : SetUpPref(); }
    bool SetUpPref() { return m_data.emplace(GetBool(m_key, m_default)); }
    void SetValue(bool value) { SetBool(m_key, m_data.emplace(value)); }

private:
    bool m_default;
    std::optional<bool> m_data;
};

/// Something that is kept as JSON, and loaded when first asked for. Two are equal when they hold the same object.
template <class T>
class QVPrefJson : public QVPref {
public:
    virtual ~QVPrefJson() = default;

    const std::shared_ptr<T>& Value() { return m_isLoaded ? m_data : SetUpPref(); }

    const std::shared_ptr<T>& SetUpPref() {
        const auto stored = ReadStored<T>();
        Hold(stored ? stored : m_data);
        return m_data;
    }

    /// Saves, unless it is the object already held.
    void SetValue(std::shared_ptr<T> value) {
        if (m_isLoaded && value == m_data) return;
        Hold(std::move(value));
        SaveData();
    }

    virtual void SaveData() { Settings::SetString(m_key, Value() ? ToJsonText(*m_data) : "null"); }

    friend bool operator==(QVPrefJson& a, QVPrefJson& b) { return a.Value() == b.Value(); }

protected:
    QVPrefJson(std::string key, std::shared_ptr<T> fallback) : QVPref(std::move(key)), m_data(std::move(fallback)) {}

    virtual void Hold(std::shared_ptr<T> value) {
        m_data = std::move(value);
        m_isLoaded = true;
    }

private:
    std::shared_ptr<T> m_data;
    bool m_isLoaded = false;
};

/// A record.
template <class T>
class QVPrefCClean : public QVPrefJson<T> {
public:
    QVPrefCClean(std::string key, std::shared_ptr<T> defaultValue)
        : QVPrefJson<T>(std::move(key), std::move(defaultValue)) {
        Log::Info("QVPrefC:{}\n", this->m_key);
    }

    void SaveData() override {
        Log::Info("QVPrefC SaveData:{}", this->m_key);
        QVPrefJson<T>::SaveData();
    }
};

/// A list, which with `autosave` is stored again each time it raises its event.
template <class T>
class QVPrefListClean : public QVPrefJson<EventList<T>> {
public:
    QVPrefListClean(std::string key, bool autosave)
        : QVPrefJson<EventList<T>>(std::move(key), std::make_shared<EventList<T>>()), m_autosave(autosave) {}

protected:
    void Hold(std::shared_ptr<EventList<T>> list) override {
        if (list && m_autosave) list->OnChangeEvent.Add(this, [this] { this->SaveData(); });
        QVPrefJson<EventList<T>>::Hold(std::move(list));
    }

private:
    bool m_autosave;
};

/// The same two, but loaded as soon as they are made.
template <class Pref>
class LoadedAtOnce final : public Pref {
public:
    template <class Option>
    LoadedAtOnce(std::string key, Option option) : Pref(std::move(key), std::move(option)) {
        this->SetUpPref();
    }
};
template <class T>
using QVPrefCDirty = LoadedAtOnce<QVPrefCClean<T>>;
template <class T>
using QVPrefListDirty = LoadedAtOnce<QVPrefListClean<T>>;

} // namespace QVPlayerPrefs
} // namespace tobbin::QVUtils
