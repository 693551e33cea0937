/*
 * Turns JSON values into typed C++ fields and copies such fields between objects, choosing the
 * code for each field type at compile time. A FieldSet holds one reader and one copier per
 * declared field; Read looks up each JSON key and calls ReadField, while Copy runs CopyField for
 * every entry. Records with their own Describe recurse through their own FieldSet. References to
 * objects and components are not looked up while reading: they are queued with the FieldReader and
 * filled in later, so a field must stay at its address until then.
 */
#pragma once

// How serialized fields are read and copied: included by the .cpp files that describe a class's fields and by
// the loaders that read them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/assets/FieldSet.h"

namespace platform {

namespace detail {

template <class M>
struct IsStdVector : std::false_type {};
template <class U, class A>
struct IsStdVector<std::vector<U, A>> : std::true_type {};
template <class M>
struct IsObjectRef : std::false_type {};
template <class U>
struct IsObjectRef<ObjectRef<U>> : std::true_type {
    using Target = U;
};
template <class M>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
    using Target = U;
};
// Holds for a class whose static Describe accepts its own FieldSet; such a class can be nested as
// a record inside another class's fields.
template <class M>
concept Describable = requires(FieldSet<M>& f) {
    M::Describe(f);
};

// Turns a resolved target into the pointer type the field wants. A component named with "#Type"
// must itself cast to U, because Fail throws and nothing else on the object is tried. A plain path
// to a component field takes the object's component of type U, so "Body" alone can fill a collider
// field. A target without an object gives null.
template <class U>
U* CastReference(const ReferenceTarget& t, const std::string& reference, FieldReader& r) {
    if (!t.object) return nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        return t.object;
    } else {
        static_assert(std::is_base_of_v<Component, U>, "references name game objects or components");
        if (t.component) {
            if (auto* c = dynamic_cast<U*>(t.component)) return c;
            r.Fail("reference \"" + reference + "\" names a component of another type");
        }
        if constexpr (std::is_same_v<U, Transform>) {
            return t.object->transform();
        } else {
            if (U* c = t.object->GetComponent<U>()) return c;
            r.Fail("reference \"" + reference + "\" names an object without the wanted component");
        }
    }
}

// Accepts between `minimum` and N numbers and writes only as many as the array holds. A caller
// that passes a smaller minimum must fill `out` with defaults first: a colour [1, 0, 0] sets three
// floats and keeps the alpha of 1 it was given.
template <std::size_t N>
void ReadFloats(float (&out)[N], const nlohmann::json& j, FieldReader& r, std::size_t minimum = N) {
    if (!j.is_array() || j.size() < minimum || j.size() > N)
        r.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) r.Fail("expected numbers");
        // Compared as double, before the conversion: 1e39 is a valid double but lies beyond the
        // largest float.
        if (std::fabs(j[i].get<double>()) > static_cast<double>(std::numeric_limits<float>::max()))
            r.Fail(j[i].dump() + " is out of range");
        out[i] = j[i].get<float>();
    }
}

// Whether a JSON whole number fits M without wrapping.
template <class M>
bool FitsInteger(const nlohmann::json& j) {
    // With an 8-bit unsigned M, max is 255: 255 fits, 256 does not, and -1 fails on the last line
    // because M has no sign. With an 8-bit signed M, -128 fits and -129 does not.
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<M>::max());
    // Unsigned values are tested first, since one above the int64_t range would turn negative if
    // it were read as signed.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= max;
    const std::int64_t v = j.get<std::int64_t>();
    if (v >= 0) return static_cast<std::uint64_t>(v) <= max;
    return std::is_signed_v<M> && v >= static_cast<std::int64_t>(std::numeric_limits<M>::min());
}

}  // namespace detail

// Reads one JSON value into `out`, with the branch picked by the field's type. Fail throws, so a
// simple value is assigned only after its checks have passed. Vectors and records call back into
// this function for their elements and fields, which is why a vector of records or of references
// needs no code of its own.
template <class M>
void ReadField(M& out, const nlohmann::json& j, FieldReader& r) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) r.Fail("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_arithmetic_v<M>) {
        if (!j.is_number()) r.Fail("expected a number");
        if constexpr (std::is_integral_v<M>) {
            // A number written with a decimal point, such as 3.0, is stored by the parser as
            // floating point and is refused here.
            if (!j.is_number_integer()) r.Fail("expected a whole number");
            if (!detail::FitsInteger<M>(j)) r.Fail(j.dump() + " is out of range");
        } else {
            // A number beyond the type's range would turn into infinity.
            if (std::fabs(j.get<double>()) > static_cast<double>(std::numeric_limits<M>::max()))
                r.Fail(j.dump() + " is out of range");
        }
        out = j.get<M>();
    } else if constexpr (std::is_enum_v<M>) {
        // Only the range of the underlying integer is checked, not whether the value matches a
        // named enumerator.
        if (!j.is_number_integer()) r.Fail("expected an enumeration value (a whole number)");
        if (!detail::FitsInteger<std::underlying_type_t<M>>(j)) r.Fail(j.dump() + " is out of range");
        out = static_cast<M>(j.get<std::underlying_type_t<M>>());
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) r.Fail("expected a string");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<M, Vector2>) {
        float v[2];
        detail::ReadFloats(v, j, r);
        out = Vector2(v[0], v[1]);
    } else if constexpr (std::is_same_v<M, Vector3>) {
        float v[3];
        detail::ReadFloats(v, j, r);
        out = Vector3(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<M, Vector4>) {
        float v[4];
        detail::ReadFloats(v, j, r);
        out = Vector4(v[0], v[1], v[2], v[3]);
    } else if constexpr (std::is_same_v<M, Color>) {
        // Alpha starts at 1, so a colour of three numbers is opaque.
        float v[4] = {0, 0, 0, 1};
        detail::ReadFloats(v, j, r, 3);
        out = Color(v[0], v[1], v[2], v[3]);
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        float v[4] = {0, 0, 0, 0};
        detail::ReadFloats(v, j, r, 3);
        // The length of the array decides its meaning: [0, 90, 0] is read as Euler angles, [0, 0,
        // 0, 1] as the four components.
        out = j.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion(v[0], v[1], v[2], v[3]);
    } else if constexpr (detail::IsStdVector<M>::value) {
        static_assert(!std::is_same_v<M, std::vector<bool>>, "use std::vector<char> for flags");
        if (!j.is_array()) r.Fail("expected an array");
        out.clear();
        out.resize(j.size());  // sized once: deferred references point into it
        for (std::size_t i = 0; i < j.size(); ++i) {
            // The index becomes part of the field path, so an error in the third element reads
            // like "wheels[2].radius".
            r.PushField("[" + std::to_string(i) + "]");
            ReadField(out[i], j[i], r);
            r.PopField();
        }
    } else if constexpr (std::is_pointer_v<M>) {
        using U = std::remove_cv_t<std::remove_pointer_t<M>>;
        // The field is null until the queued step runs, so code that looks at it during the read,
        // such as a Check, does not see the new target yet.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) r.Fail("expected a reference path or null");
        std::string reference = j.get<std::string>();
        // `out` is captured by reference and written after the tree is built, so the object
        // holding the field must not move or be destroyed before that. The path is captured by
        // value, as the local string is gone by then.
        r.Defer([&out, reference](FieldReader& rr) {
            out = detail::CastReference<U>(rr.Resolve(reference), reference, rr);
        });
    } else if constexpr (detail::IsObjectRef<M>::value) {
        using U = typename detail::IsObjectRef<M>::Target;
        out.Reset();
        if (j.is_null()) return;
        if (!j.is_string()) r.Fail("expected a reference path or null");
        std::string reference = j.get<std::string>();
        r.Defer([&out, reference](FieldReader& rr) {
            out = ObjectRef<U>(detail::CastReference<U>(rr.Resolve(reference), reference, rr));
        });
    } else if constexpr (detail::IsSharedPtr<M>::value) {
        using U = typename detail::IsSharedPtr<M>::Target;
        static_assert(std::is_base_of_v<Asset, U>, "shared pointers in fields are asset references");
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) r.Fail("expected an asset path or null");
        // Assets are loaded at once, unlike object references, because they do not depend on the
        // tree being built.
        std::shared_ptr<Asset> asset = r.LoadAsset(j.get<std::string>());
        out = std::dynamic_pointer_cast<U>(asset);
        if (!out) r.Fail("asset \"" + j.get<std::string>() + "\" is of another type");
    } else if constexpr (detail::Describable<M>) {
        FieldSet<M>::Instance().Read(out, j, r);
    } else {
        static_assert(sizeof(M) == 0, "this type cannot be a serialized field");
    }
}

// Copies a serialized field from `src` to `dst`, pointing references into a copied tree at the copies.
template <class M>
void CopyField(M& dst, const M& src, const CloneMap& map) {
    if constexpr (detail::IsStdVector<M>::value) {
        // Elements are copied one by one instead of assigning the whole vector, so that references
        // inside them are redirected too.
        dst.clear();
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            CopyField(dst[i], src[i], map);
    } else if constexpr (std::is_pointer_v<M>) {
        using U = std::remove_cv_t<std::remove_pointer_t<M>>;
        // Find gives null for an object outside the copied tree, and the original pointer is then
        // kept. If a wheel refers to its own car and to a shared track, the copied wheel points at
        // the copied car and the same track.
        Object* copy = src ? map.Find(static_cast<const Object*>(src)) : nullptr;
        dst = copy ? dynamic_cast<U*>(copy) : src;
    } else if constexpr (detail::IsObjectRef<M>::value) {
        using U = typename detail::IsObjectRef<M>::Target;
        U* original = src.Get();
        Object* copy = original ? map.Find(static_cast<const Object*>(original)) : nullptr;
        dst = ObjectRef<U>(copy ? dynamic_cast<U*>(copy) : original);
    } else if constexpr (detail::Describable<M> && !std::is_arithmetic_v<M> && !std::is_enum_v<M>) {
        // The assignment carries over members that the record does not declare as fields; the copy
        // after it then redirects references among the declared ones. In the other order the
        // assignment would put the original references back.
        dst = src;
        FieldSet<M>::Instance().Copy(dst, src, map);
    } else {
        dst = src;
    }
}

// The declared fields and rules of T, in order of declaration. Describe fills it through the
// chained Field, Base and Check calls, and readers then use the shared constant from Instance.
template <class T>
class FieldSet {
public:
    using Reader = std::function<void(T&, const nlohmann::json&, FieldReader&)>;
    using Copier = std::function<void(T&, const T&, const CloneMap&)>;
    using Checker = std::function<void(const T&, FieldReader&)>;
    struct Entry {
        std::string name;
        Reader read;
        Copier copy;
    };

    // C is deduced apart from T because a pointer to an inherited member has the base class in its
    // type: &Derived::x is an `int Base::*` when Base declares x. The casts to C make such members
    // usable here.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldSet& Field(std::string name, M C::*member) {
        entries.push_back({std::move(name),
                           [member](T& object, const nlohmann::json& j, FieldReader& r) {
                               ReadField(static_cast<C&>(object).*member, j, r);
                           },
                           [member](T& dst, const T& src, const CloneMap& map) {
                               CopyField(static_cast<C&>(dst).*member, static_cast<const C&>(src).*member, map);
                           }});
        return *this;
    }

    // A rule the fields must meet together, checked after every read of a "fields" object; it fails through
    // the reader (field_limits has the common ones).
    FieldSet& Check(Checker check) {
        checks.push_back(std::move(check));
        return *this;
    }

    // Takes over the fields and checks a base class declares.
    template <class B>
    requires std::is_base_of_v<B, T> FieldSet& Base() {
        // The base entries are copied into this set behind a cast to B, so Read and Copy work
        // through one flat list and never have to walk the base classes.
        for (const auto& e : FieldSet<B>::Instance().Entries())
            entries.push_back({e.name,
                               [read = e.read](T& object, const nlohmann::json& j, FieldReader& r) {
                                   read(static_cast<B&>(object), j, r);
                               },
                               [copy = e.copy](T& dst, const T& src, const CloneMap& map) {
                                   copy(static_cast<B&>(dst), static_cast<const B&>(src), map);
                               }});
        for (const auto& c : FieldSet<B>::Instance().Checks())
            checks.push_back([c](const T& object, FieldReader& r) { c(static_cast<const B&>(object), r); });
        return *this;
    }

    // Copies every declared field from `src` to `dst`.
    void Copy(T& dst, const T& src, const CloneMap& map) const {
        for (const Entry& e : entries)
            e.copy(dst, src, map);
    }

    // Reads a "fields" object; a field the file leaves out keeps its value, an unknown one is an error.
    void Read(T& object, const nlohmann::json& fields, FieldReader& r) const {
        if (!fields.is_object()) r.Fail("expected an object of fields");
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const Entry* entry = nullptr;
            // The search does not stop at a match, so the last entry of a name is the one read. A
            // class that calls Base first and then declares a field of the same name reads its
            // own.
            for (const Entry& e : entries)
                if (e.name == it.key()) entry = &e;
            if (!entry) r.Fail("unknown field \"" + it.key() + "\"");
            r.PushField(it.key());
            entry->read(object, it.value(), r);
            r.PopField();
        }
        // Runs after all given fields are set, so a rule sees the final mix of values from the
        // file and values kept from before. An empty "fields" object still runs the checks.
        for (const Checker& check : checks)
            check(object, r);
    }

    const std::vector<Entry>& Entries() const { return entries; }
    const std::vector<Checker>& Checks() const { return checks; }

    // The field set of T, described once.
    static const FieldSet& Instance() {
        // Built on first use and constant afterwards. A class without a Describe gets an empty
        // set, so any field given for it fails as unknown.
        static const FieldSet set = [] {
            FieldSet f;
            if constexpr (detail::Describable<T>) T::Describe(f);
            return f;
        }();
        return set;
    }

private:
    std::vector<Entry> entries;
    std::vector<Checker> checks;
};

}  // namespace platform
