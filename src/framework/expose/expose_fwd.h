#pragma once

namespace Tarnic::InGame::Editor {
class ExposedMembers;
}

// All that the header of a marked class needs: `static void Expose(ExposedMembers& members);`.
namespace Tarnic {
using InGame::Editor::ExposedMembers;
}

namespace Vantoly {
using Tarnic::InGame::Editor::ExposedMembers;
}
