// One drawing object (a font, brush, pen or bitmap) with one owner, which
// deletes it when it is reset, assigned another or destroyed.
//
// Hand out Get() to draw with; the object stays the owner's. Ends the
// object only while the drawing tables hold it: a handle the tables were
// reset under (tests) is stale and refused by DeleteObject.
#pragma once

#include <utility>

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/gdi_objects.h"

namespace wf {

class OwnedGdiObject {
  public:
    OwnedGdiObject() = default;
    explicit OwnedGdiObject(HGDIOBJ object) : object_(object) {}
    ~OwnedGdiObject() { Reset(); }
    OwnedGdiObject(OwnedGdiObject&& other) noexcept : object_(std::exchange(other.object_, {})) {}
    OwnedGdiObject& operator=(OwnedGdiObject&& other) noexcept {
        Reset(std::exchange(other.object_, {}));
        return *this;
    }
    OwnedGdiObject(const OwnedGdiObject&) = delete;
    OwnedGdiObject& operator=(const OwnedGdiObject&) = delete;

    HGDIOBJ Get() const { return object_; }
    explicit operator bool() const { return static_cast<bool>(object_); }

    // Deletes the object held, then holds `object`.
    void Reset(HGDIOBJ object = {}) {
        if (object_ && object_ != object) {
            DeleteObject(object_);
        }
        object_ = object;
    }

  private:
    HGDIOBJ object_{};
};

}  // namespace wf
