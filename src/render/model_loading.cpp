// Loading models through the cache and entering their texture names into the
// model texture cache.
#include "render/animated_model.h"
#include "render/model_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

namespace {

// Reads the header of the image that holds the textures and registers each texture name in table
// order in the model texture cache.
void RegisterImageTextures(Device& device, TextureCache& modelTextures, ModelImage textureImage)
{
    studio::Header header = studio::HeaderOf(textureImage);
    // A texture offset of 0 marks an image with no texture table, so nothing is registered.
    if (header.TextureOffset() == 0)
        return;
    for (int i = 0; i < header.TextureCount(); ++i)
        RegisterTexture(device, modelTextures, std::string(studio::TextureAt(textureImage, i).Name()));
}

} // namespace

int LoadModelFile(ModelCache& cache, Device& device, TextureCache& modelTextures, const std::string& name)
{
    // A name already in the cache returns its index without reading or registering anything again,
    // so each model is loaded once.
    if (int index = cache.Find(name); index >= 0)
        return index;
    // ReadModelFiles ends the program on a missing or bad file, so Add only ever receives a
    // loaded, checked entry.
    int index = cache.Add(ReadModelFiles(cache.Folder(), name));
    RegisterImageTextures(device, modelTextures, cache.Entry(index).images.texture);
    return index;
}

void RegisterModelTextures(const ModelCache& cache, Device& device, TextureCache& modelTextures)
{
    for (int i = 0; i < cache.Count(); ++i)
        RegisterImageTextures(device, modelTextures, cache.Entry(i).images.texture);
}

void AnimatedModel::Initialise(Device& device, ModelCache& cache, TextureCache& modelTextures,
                               const std::string& name, float x, float y, float z)
{
    // Entries are held by pointer in the cache, so the reference passed on stays valid while later
    // models are added.
    int index = LoadModelFile(cache, device, modelTextures, name);
    Initialise(device, cache.Entry(index), x, y, z);
}

} // namespace kollo2
