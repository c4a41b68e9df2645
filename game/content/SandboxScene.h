#pragma once
// The movement sandbox's templates, for the scene and for the authoring tool
// (which builds and captures blueprint previews made of them).
namespace Popcorn::Content {

// "CarryBag" and "MoneyBill" items and the "SandboxCrate" placeholder
// (a BlueprintPlaceholder); registering again replaces them.
void RegisterSandboxTemplates();

} // namespace Popcorn::Content
