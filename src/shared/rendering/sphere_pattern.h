#pragma once

namespace tolvaren {

// Surface pattern of a ball drawn by Cartoon3D::drawSphere.
enum class SpherePattern { glossy, basketball, soccer };

}  // namespace tolvaren
