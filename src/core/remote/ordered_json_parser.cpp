#include "core/remote/ordered_json_parser.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {
namespace {

using Json = nlohmann::ordered_json;
using ObjectEntries = Json::object_t::Container;

using Member = std::pair<std::string, Json>;
using Members = std::vector<Member>;

// An open-addressing index from key text to position in a member list. It
// keeps each key's hash, so growing never reads the keys again.
class MemberKeyIndex {
public:
    // The position of the key, or none.
    std::optional<std::size_t> find(const Members& members, std::string_view key, std::size_t hash) const {
        if (slots_.empty()) return std::nullopt;
        for (std::size_t slot = hash & mask(); slots_[slot] != 0; slot = (slot + 1) & mask()) {
            const std::size_t position = slots_[slot] - 1;
            if (hashes_[position] == hash && members[position].first == key) return position;
        }
        return std::nullopt;
    }

    // Records the key at the next position (hashes_.size()).
    void append(std::size_t hash) {
        if ((hashes_.size() + 1) * 2 > slots_.size()) grow();
        hashes_.push_back(hash);
        insertSlot(hash, hashes_.size());
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }

    void insertSlot(std::size_t hash, std::size_t positionPlusOne) {
        std::size_t slot = hash & mask();
        while (slots_[slot] != 0) slot = (slot + 1) & mask();
        slots_[slot] = positionPlusOne;
    }

    void grow() {
        slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
        for (std::size_t position = 0; position < hashes_.size(); ++position) insertSlot(hashes_[position], position + 1);
    }

    std::vector<std::size_t> slots_;   // position + 1; 0 is empty
    std::vector<std::size_t> hashes_;  // by position
};

// One open array or object. An object gathers its members in a list of its
// own (plain keys move cheaply when the list grows) with a hash index, and
// hands them to the tree when it closes. Moving a frame keeps the buffer of
// its member list, so addresses of values inside it stay valid.
struct Frame {
    Json* container;
    Members members;
    MemberKeyIndex keyIndex;
};

// Builds the tree from SAX events. A repeated key finds its first place
// through the index in constant time.
class OrderedJsonBuilder {
public:
    OrderedJsonBuilder() { frames_.reserve(kMaxJsonNesting); }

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
        const std::size_t hash = std::hash<std::string_view>{}(name);
        if (const auto found = frame.keyIndex.find(frame.members, name, hash)) {
            pendingSlot_ = *found;
            return true;
        }
        frame.keyIndex.append(hash);
        frame.members.emplace_back(std::move(name), nullptr);
        pendingSlot_ = frame.members.size() - 1;
        return true;
    }
    bool end_object() {
        Frame& frame = frames_.back();
        ObjectEntries& entries = frame.container->get_ref<Json::object_t&>();
        entries.reserve(frame.members.size());
        for (Member& member : frame.members) entries.emplace_back(std::move(member.first), std::move(member.second));
        frames_.pop_back();
        return true;
    }

    bool start_array(std::size_t /*size*/) { return open(Json(Json::value_t::array)); }
    bool end_array() {
        frames_.pop_back();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        return false;
    }

    Json takeRoot() { return std::move(root_); }

private:
    // Stores a value where the next one belongs and returns its address.
    Json* put(Json&& value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = frames_.back();
        if (frame.container->is_array()) {
            auto& items = frame.container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        Json& slot = frame.members[pendingSlot_].second;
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
        frames_.push_back(Frame{put(std::move(container)), {}, {}});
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
