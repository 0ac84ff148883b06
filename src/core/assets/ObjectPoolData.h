#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

namespace ZUB::Pool {

/// One template to pool and how many of it to make in advance.
struct ObjectPoolData {
    std::string tag = "leave this empty";  // the template's path once its pool is made
    Engine::TemplateRef prefabReference;
    int initSize = 1;

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(tag));
        fields.Required(FIELD(prefabReference));
        fields.Optional(FIELD(initSize));
    }
};

}  // namespace ZUB::Pool
