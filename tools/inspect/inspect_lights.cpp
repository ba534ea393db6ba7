// Lights files ("lights1.txt"): the ambient colour and every light record as
// the game sets it on the device.
#include <iomanip>

#include "actors/lights_file.h"
#include "inspector.h"

using namespace kollo2;

namespace {
std::ostream& operator<<(std::ostream& out, const ColorValue& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

std::ostream& operator<<(std::ostream& out, const Vector3& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

bool AcceptsLights(const std::string& path, const std::vector<uint8_t>&)
{
    // rfind at position 0 is a prefix test: "lights1.txt" passes, "mylights.txt" does not.
    return FileName(path).rfind("lights", 0) == 0 && HasExtension(path, ".txt");
}

int InspectLights(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::string reason;
    std::optional<LightsFile> file = ReadLightsFile(path, reason);
    if (!file) {
        err << path << ": lights file cannot be read: " << reason << "\n";
        return 1;
    }
    // The ambient colour is printed as eight zero-padded hex digits. Afterwards the stream goes
    // back to decimal and to space fill, so the numbers that follow print normally.
    out << "ambient 0x" << std::hex << std::setw(8) << std::setfill('0') << file->ambient << std::dec
        << std::setfill(' ') << "\n";
    out << "-- " << file->lights.size() << " lights\n";
    int index = 0;
    // Lights are numbered from 0 in file order, and the type is printed as its number.
    for (const Light& l : file->lights)
        out << "light " << index++ << ": type " << static_cast<uint32_t>(l.type) << " diffuse " << l.diffuse
            << " specular " << l.specular << " ambient " << l.ambient << " position " << l.position
            << " direction " << l.direction << " range " << l.range << " attenuation " << l.attenuation0 << " "
            << l.attenuation1 << " " << l.attenuation2 << " theta " << l.theta << " phi " << l.phi << "\n";
    return 0;
}

InspectorRegistration registration{{"lights", 20, AcceptsLights, InspectLights}};
} // namespace
