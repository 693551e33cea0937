#pragma once

#include <string>

namespace platform {

// Shader property names as small integer ids, shared by every material.
class Shader {
public:
    static int PropertyToID(const std::string& name);
    static const std::string& PropertyName(int id);
};

}  // namespace platform
