#pragma once
// The loader's single header, built in GltfMeshLoader.cpp only; its own warnings are not ours.
#pragma GCC system_header
#include <tiny_gltf.h>
