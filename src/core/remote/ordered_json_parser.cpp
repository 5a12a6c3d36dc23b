#include "core/remote/ordered_json_parser.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;
using ObjectEntries = Json::object_t::Container;

// Builds the tree from SAX events. Each open object keeps its keys in a
// hash index so that a repeated key finds its first place in constant time.
class OrderedJsonBuilder {
public:
    bool null() { return place(Json(nullptr)); }
    bool boolean(bool value) { return place(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return place(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) {
        if (!std::isfinite(value)) return false;
        return place(Json(value));
    }
    bool string(std::string& value) { return place(Json(std::move(value))); }
    bool binary(Json::binary_t& /*value*/) { return false; }

    bool start_object(std::size_t /*size*/) { return open(Json(Json::value_t::object)); }
    bool key(std::string& name) {
        Frame& frame = frames_.back();
        ObjectEntries& entries = frame.container->get_ref<Json::object_t&>();
        const auto [slot, inserted] = frame.keyIndex.try_emplace(name, entries.size());
        if (inserted) entries.emplace_back(std::move(name), nullptr);
        pendingSlot_ = slot->second;
        return true;
    }
    bool end_object() { return close(); }

    bool start_array(std::size_t /*size*/) { return open(Json(Json::value_t::array)); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        return false;
    }

    Json takeRoot() { return std::move(root_); }

private:
    struct Frame {
        Json* container;
        std::unordered_map<std::string, std::size_t> keyIndex;  // objects only
    };

    // Stores a value where the next one belongs and returns its address.
    Json* put(Json&& value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json* container = frames_.back().container;
        if (container->is_array()) {
            auto& items = container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        ObjectEntries& entries = container->get_ref<Json::object_t&>();
        Json& slot = entries[pendingSlot_].second;
        slot = std::move(value);
        return &slot;
    }

    bool place(Json&& value) {
        put(std::move(value));
        return true;
    }

    bool open(Json&& container) {
        if (static_cast<int>(frames_.size()) >= kMaxJsonNesting) return false;
        // While a container is open only it grows, so the addresses of the
        // open containers above it stay valid.
        frames_.push_back(Frame{put(std::move(container)), {}});
        return true;
    }

    bool close() {
        frames_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Frame> frames_;
    std::size_t pendingSlot_ = 0;
};

}  // namespace

std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text) noexcept {
    try {
        OrderedJsonBuilder builder;
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
        return builder.takeRoot();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
