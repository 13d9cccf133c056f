// The mesh a deformer starts from and the copy it writes into the MeshFilter, so every change is
// applied afresh to the original instead of piling up on the last result. One deformer per
// MeshFilter: a second would take the first one's output as its original.
#pragma once
#include <memory>

#include "engine/mesh.h"

namespace engine {

class MeshFilter;

class DeformedMesh {
  public:
    // Takes the filter's mesh as the original (unless it is already this copy) and puts the copy
    // in its place. False when the filter has no mesh.
    bool Bind(MeshFilter& filter);
    const Mesh& original() const { return *original_; }
    // Reset to the original, ready to be deformed.
    Mesh& Reset();

  private:
    std::shared_ptr<const Mesh> original_;
    MeshPtr output_;
};

}  // namespace engine
