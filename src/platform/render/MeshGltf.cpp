// glTF 2.0 meshes through tinygltf. glTF is right-handed (+X left seen from the front); the engine is
// left-handed, so X is mirrored and every triangle's winding reversed.
#include <tiny_gltf.h>

#include "platform/assets/AssetError.h"
#include "platform/render/Mesh.h"

namespace platform {

namespace {

// Reads accessor `index` as `components` floats per element (normalised integers are scaled to 0..1).
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, int components, const std::string& path) {
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
        throw AssetError(path + ": accessor " + std::to_string(index) + " does not exist");
    const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
    // The element type must match exactly, since the loop below indexes by `components`; a VEC4 is
    // not cut down to three floats.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components)
        throw AssetError(path + ": accessor " + std::to_string(index) + " has the wrong element type");
    std::vector<float> out(a.count * static_cast<std::size_t>(components));
    if (a.bufferView < 0) return out;  // all zero, as glTF says
    const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(a.bufferView));
    const tinygltf::Buffer& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (componentSize <= 0) throw AssetError(path + ": accessor " + std::to_string(index) + " of unknown type");
    // Attributes may be interleaved, so the distance between elements can exceed their size;
    // without a positive stride they are taken as tightly packed.
    const std::size_t stride = a.ByteStride(view) > 0 ? static_cast<std::size_t>(a.ByteStride(view))
                                                      : static_cast<std::size_t>(componentSize * components);
    const std::size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: three 12-byte elements 32
    // bytes apart take 32 * 2 + 12 = 76 bytes. The count test keeps count - 1 from wrapping for an
    // empty accessor.
    if (a.count > 0 &&
        start + stride * (a.count - 1) + static_cast<std::size_t>(componentSize * components) > buffer.data.size())
        throw AssetError(path + ": accessor " + std::to_string(index) + " runs past its buffer");
    for (std::size_t i = 0; i < a.count; ++i)
        for (int c = 0; c < components; ++c) {
            const unsigned char* p =
                buffer.data.data() + start + i * stride + static_cast<std::size_t>(c * componentSize);
            float v = 0.0f;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied bytewise because the data may not be aligned for a float; the 16-bit
                    // values below are read the same way.
                    std::memcpy(&v, p, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // Maps the full byte range to 0..1, so 255 becomes exactly 1 and 51 becomes
                    // 0.2.
                    v = *p / 255.0f;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = s / 65535.0f;
                    break;
                }
                default:
                    throw AssetError(path + ": accessor " + std::to_string(index) + " of unsupported type");
            }
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
        }
    return out;
}

// Reads indices as tightly packed unsigned values of one, two or four bytes and widens them to
// int. The results are still relative to their primitive; the caller checks their range and shifts
// them.
std::vector<int> ReadIndices(const tinygltf::Model& model, int index, const std::string& path) {
    const tinygltf::Accessor& a = model.accessors.at(static_cast<std::size_t>(index));
    const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(a.bufferView));
    const tinygltf::Buffer& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    const std::size_t start = view.byteOffset + a.byteOffset;
    if (size <= 0 || start + a.count * static_cast<std::size_t>(size) > buffer.data.size())
        throw AssetError(path + ": index accessor " + std::to_string(index) + " runs past its buffer");
    std::vector<int> out(a.count);
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buffer.data.data() + start + i * static_cast<std::size_t>(size);
        std::uint32_t v = 0;
        if (size == 1)
            v = *p;
        else if (size == 2) {
            std::uint16_t s;
            std::memcpy(&s, p, 2);
            v = s;
        } else
            std::memcpy(&v, p, 4);
        out[i] = static_cast<int>(v);
    }
    return out;
}

}  // namespace

// Every triangle primitive of every mesh in the file goes into one mesh (one material slot).
std::shared_ptr<Mesh> LoadGltfMesh(const std::string& storePath, const std::filesystem::path& file) {
    // Parses the file, then appends each triangle primitive's attributes and shifted indices to
    // one growing mesh. Optional attributes are padded as needed so that their arrays stay
    // parallel to the vertices, and bounds and any absent normals are computed at the end.
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(
        [](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
            return true;  // images are not read from meshes: materials name their textures
        },
        nullptr);
    tinygltf::Model model;
    std::string error, warning;
    // The extension alone chooses between the binary and the text parser; the content is not
    // probed.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                           : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    if (!ok) throw AssetError(storePath + ": not a glTF mesh: " + (error.empty() ? warning : error));
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Mesh& m : model.meshes)
        for (const tinygltf::Primitive& prim : m.primitives) {
            // Points, lines, strips and fans are skipped without an error. A mode of -1 means none
            // was set, and glTF's default is triangles.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;
            auto position = prim.attributes.find("POSITION");
            if (position == prim.attributes.end()) throw AssetError(storePath + ": a primitive without POSITION");
            // Taken before this primitive's vertices are added, so it is the position of its first
            // vertex in the combined mesh. Attribute padding and index shifting below both depend
            // on it.
            const int base = mesh->VertexCount();
            std::vector<float> p = ReadFloats(model, position->second, 3, storePath);
            const std::size_t n = p.size() / 3;
            for (std::size_t i = 0; i < n; ++i)
                mesh->vertices.emplace_back(-p[3 * i], p[3 * i + 1], p[3 * i + 2]);
            if (auto it = prim.attributes.find("NORMAL"); it != prim.attributes.end()) {
                std::vector<float> v = ReadFloats(model, it->second, 3, storePath);
                if (v.size() != p.size()) throw AssetError(storePath + ": NORMAL count differs from POSITION");
                // Earlier primitives may have had no normals, so the array is brought up to `base`
                // before appending. The uv and colour blocks do the same: after four vertices
                // without uvs, a three-vertex primitive with them first grows `uv` to 4 and ends
                // at 7.
                mesh->normals.resize(static_cast<std::size_t>(base));
                for (std::size_t i = 0; i < n; ++i)
                    mesh->normals.emplace_back(-v[3 * i], v[3 * i + 1], v[3 * i + 2]);
            }
            if (auto it = prim.attributes.find("TEXCOORD_0"); it != prim.attributes.end()) {
                std::vector<float> v = ReadFloats(model, it->second, 2, storePath);
                if (v.size() / 2 != n) throw AssetError(storePath + ": TEXCOORD_0 count differs from POSITION");
                mesh->uv.resize(static_cast<std::size_t>(base));
                for (std::size_t i = 0; i < n; ++i)
                    mesh->uv.emplace_back(v[2 * i], 1.0f - v[2 * i + 1]);
            }
            if (auto it = prim.attributes.find("COLOR_0"); it != prim.attributes.end()) {
                // COLOR_0 may be RGB or RGBA. Any type other than VEC3 is requested as four
                // components, and ReadFloats rejects it if it is not a VEC4.
                const int components =
                    model.accessors.at(static_cast<std::size_t>(it->second)).type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
                std::vector<float> v = ReadFloats(model, it->second, components, storePath);
                // Vertices of earlier primitives without colours become white, which leaves a
                // colour multiplied by it unchanged.
                mesh->colors.resize(static_cast<std::size_t>(base), Color::white());
                for (std::size_t i = 0; i < n; ++i) {
                    const float* c = &v[i * static_cast<std::size_t>(components)];
                    mesh->colors.emplace_back(c[0], c[1], c[2], components == 4 ? c[3] : 1.0f);
                }
            }
            std::vector<int> indices;
            // A primitive without indices uses its vertices in order, so a plain 0, 1, 2, ... list
            // lets both kinds share the code below.
            if (prim.indices >= 0)
                indices = ReadIndices(model, prim.indices, storePath);
            else
                for (std::size_t i = 0; i < n; ++i)
                    indices.push_back(static_cast<int>(i));
            if (indices.size() % 3 != 0) throw AssetError(storePath + ": triangle indices not in triples");
            // With a base of 4, the triangle 0, 1, 2 is stored as 4, 6, 5.
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                for (int k : {0, 2, 1}) {  // mirrored: reverse the winding
                    const int v = indices[i + static_cast<std::size_t>(k)];
                    // Checked against this primitive's own vertex count before the shift; a test
                    // against the whole mesh would let an index reach another primitive's
                    // vertices.
                    if (v < 0 || static_cast<std::size_t>(v) >= n)
                        throw AssetError(storePath + ": triangle index out of range");
                    mesh->triangles.push_back(base + v);
                }
            }
        }
    // Covers the primitives after the last one that had an attribute. An array that is still empty
    // stays empty, meaning no primitive supplied it.
    const std::size_t count = mesh->vertices.size();
    if (!mesh->normals.empty()) mesh->normals.resize(count);
    if (!mesh->uv.empty()) mesh->uv.resize(count);
    if (!mesh->colors.empty()) mesh->colors.resize(count, Color::white());
    mesh->RecalculateBounds();
    // Normals from the file take precedence; they are computed only when no primitive supplied
    // them. This has to follow the loop, since it needs all the mirrored positions and reversed
    // triangles.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    return mesh;
}

}  // namespace platform
